/*
 * Maps between the world, the viewport and the pixels of a picture, which is either the camera's
 * target or the screen. Enabled cameras list themselves with the stage, and Main picks from that
 * list. HalfSpan underlies the projection and the point conversions alike, so a change to the
 * framing belongs there, or drawing and picking drift apart.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Input.h"
#include "engine/render/Stage.h"
#include "engine/render/View.h"

namespace engine {
namespace {

constexpr float kPortraitAspect = 9.0f / 16.0f;

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Stage::Get().Cameras();
    // Searched from the back: of several cameras without a target, the last in the list wins.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* one) { return !one->target; });
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::OnEnable() { Stage::Get().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Stage::Get().cameras, this); }

Vec2 Camera::PictureSize() const { return target ? Vec2(target->width, target->height) : Input::ScreenSize(); }

// Half the visible width and height, at distance 1 for a perspective camera. Pictures narrower
// than 9:16 see more height so that the width is kept: at an aspect of 0.45 the factor is 1.25,
// and the half width stays 0.5625 times `portrait`.
Vec2 Camera::HalfSpan() const {
    const Vec2 size = PictureSize();
    const float aspect = size.x / size.y;
    const float portrait = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return Vec2(aspect, 1.0f) * portrait * std::max(kPortraitAspect / aspect, 1.0f);
}

Mat4 Camera::WorldToEye() const { return glm::inverse(Compose(Position(), Self().Rotation(), Vec3(1.0f))); }

Mat4 Camera::Projection() const {
    const Vec2 half = HalfSpan();
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    // The angle is worked back from the half height, so that it includes the widening for narrow
    // pictures.
    return glm::perspectiveLH_NO(2.0f * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
}

View Camera::CurrentView() const {
    const glm::ivec2 size(PictureSize());
    return {WorldToEye(), Projection(), size.x, size.y, cullingMask, background, lighting};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::inverse(Self().Rotation()) * (point - Position());
    // Keeps the division below finite for a point level with the camera, while the sign still
    // tells front from back.
    const float distance = orthographic ? 1.0f : std::copysign(std::max(std::abs(seen.z), 1e-4f), seen.z);
    return {Vec2(seen) / (HalfSpan() * distance) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PictureSize(), 1.0f); }

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
    // Pixels become -1 to 1 across the picture, with 0 at its centre; only a perspective view
    // widens with distance.
    const Vec2 across = (pixel / PictureSize() * 2.0f - 1.0f) * HalfSpan() * (orthographic ? 1.0f : distance);
    return Position() + Self().Rotation() * Vec3(across, distance);
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld(pixel);
    return {origin, Normalized(ScreenToWorld(pixel, farPlane) - origin)};
}

}  // namespace engine
