#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Lighting.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

struct View;

/// Looks along its object's forward axis. Its lens is given for a 9:16 portrait picture, all of which stays in view
/// in a window of any shape: a wider one sees more at the sides, a narrower one more above and below.
class Camera : public Component {
public:
    /// From the bottom of the picture to the top, in degrees.
    float fieldOfView = 30.0f;
    bool orthographic = false;
    /// Half the height of an orthographic picture, in metres.
    float orthographicSize = 5.0f;
    float nearPlane = 1.0f;
    float farPlane = 150.0f;
    /// Bit n shows the objects of layer n.
    std::uint32_t cullingMask = ~0u;
    /// Make it `Color::Clear()` for a preview that stands free on its panel.
    Color background = Color::Hex(0x8fd86a);
    Lighting lighting;
    /// Set, the camera draws here instead of on the screen, without cast shadows.
    std::shared_ptr<RenderTexture> target;

    /// The camera that draws the screen: the last enabled one without a target. Null when there is none.
    static Camera* Main();

    /// Pixels as the pointer has them, and in z the distance in front of the camera (below 0 when behind it).
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The point under a pixel at a distance in front of the camera.
    Vec3 ScreenToWorld(Vec2 pixel, float distance = 0.0f) const;
    Ray ScreenRay(Vec2 pixel) const;

    Mat4 WorldToEye() const;
    Mat4 Projection() const;
    View CurrentView() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 PictureSize() const;
    /// Half the picture's width and height, at one metre for a perspective lens.
    Vec2 HalfSpan() const;
};

}  // namespace engine
