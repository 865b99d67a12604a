#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace engine {

/// The root of a tree of interface elements, on the screen or in the world. Canvases are not nested.
///
/// A screen canvas is a column 1080 units wide and at least 1920 high in the middle of the window: taller on a tall
/// phone, with room to either side in a wide window. Only screen canvases take the pointer.
class Canvas final : public Component {
public:
    enum class Space {
        Screen,
        /// Lies flat, to be read from the camera's side (+z), and turns with its object.
        Floor,
        /// Stands upright facing +z, and turns with its object.
        Wall,
        /// Always faces the camera.
        Facing,
    };

    static constexpr Vec2 kDesignSize{1080, 1920};
    /// In the world, at a scale of 1. The positions of elements there mean nothing outside their canvas.
    static constexpr float kUnitsPerMetre = 100;

    Canvas(Space space, int order) : space(space), order(order) {}

    const Space space;
    /// Higher ones are drawn over lower ones, and take the pointer first.
    int order;
    /// In the world: shows through whatever stands in front of it.
    bool alwaysOnTop = false;
    /// In the world: a sign, or a place that the player goes to, which the screen's interface should not hide.
    bool keepInSight = false;

    /// These make `object` a canvas. One for the screen should stand at the origin.
    static Canvas& OnScreen(Object& object, int order = 0);
    static Canvas& InWorld(Object& object, Space space, Vec2 size);

    /// Between pointer pixels and points of the screen canvases (the world positions of their elements).
    static Vec3 FromScreen(Vec2 pixel);
    static Vec2 ToScreen(Vec2 point);
    static float PixelsPerUnit();
    /// In canvas units.
    static Vec2 WindowSize();

    /// In the world: the rectangle's two axes, one canvas unit long. Seen from +z, the world's x runs to the left. A
    /// canvas that faces the camera takes its axes from the eye.
    std::pair<Vec3, Vec3> Axes(const Mat4& eyeToWorld) const;

    /// For the Interface, when the window has changed.
    void FitWindow();

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 fittedWindow;
};

}  // namespace engine
