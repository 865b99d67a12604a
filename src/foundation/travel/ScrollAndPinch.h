#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace foundation {

/// Pans the orthographic camera on its object with one finger, and zooms it with two or with the wheel.
class ScrollAndPinch : public engine::Component {
public:
    float zoomOutMin = 1;
    float zoomOutMax = 8;
    /// How far the view may stray from where it starts, sideways and up or down, when zoomed in all the way. The more
    /// it shows the less it may stray, and zoomed out all the way it stays where it started, so the map can't be lost.
    engine::Vec2 reach{5, 5};

    /// A positive increment zooms in.
    void Zoom(float increment);

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Vec3 UnderPointer() const;
    void KeepInReach();

    engine::Ref<engine::Camera> camera;
    engine::Vec3 startPos;
    engine::Vec3 touchStart;
};

}  // namespace foundation
