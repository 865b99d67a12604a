#include "foundation/travel/ScrollAndPinch.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"

namespace foundation {
namespace {

using engine::Input;
using engine::Touch;
using engine::Vec2;
using engine::Vec3;

constexpr float kZoomPerPixel = 0.01f;

/// How many pixels the fingers have moved apart in this step.
float Spread(const Touch& first, const Touch& second) {
    return glm::distance(first.position, second.position) -
           glm::distance(first.position - first.delta, second.position - second.delta);
}

}  // namespace

void ScrollAndPinch::OnCreate() {
    camera = Self().Require<engine::Camera>();
    startPos = Position();
}

void ScrollAndPinch::OnUpdate() {
    if (Input::PointerPressed()) touchStart = UnderPointer();
    if (const auto& touches = Input::Touches(); touches.size() == 2) {
        Zoom(Spread(touches[0], touches[1]) * kZoomPerPixel);
    } else if (Input::PointerHeld() && !engine::Interface::TookPress()) {
        Self().SetPosition(Position() + touchStart - UnderPointer());
    }
    Zoom(Input::Wheel());
    KeepInReach();
    // After a zoom, or at the edge, another point is under the finger. Holding on to the old one would jolt the view.
    touchStart = UnderPointer();
}

void ScrollAndPinch::Zoom(float increment) {
    camera->orthographicSize = std::clamp(camera->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

Vec3 ScrollAndPinch::UnderPointer() const { return camera->ScreenToWorld(Input::PointerPosition()); }

void ScrollAndPinch::KeepInReach() {
    const float range = zoomOutMax - zoomOutMin;
    const float closeness = range > 0 ? (zoomOutMax - camera->orthographicSize) / range : 1;
    const Vec2 limit = reach * closeness;
    const engine::Quat view = Self().Rotation();
    const Vec2 strayed(glm::inverse(view) * (Position() - startPos));
    Self().SetPosition(startPos + view * Vec3(glm::clamp(strayed, -limit, limit), 0));
}

}  // namespace foundation
