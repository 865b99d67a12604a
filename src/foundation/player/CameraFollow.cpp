#include "foundation/player/CameraFollow.h"

#include "engine/render/Camera.h"
#include "foundation/core/Keys.h"

namespace foundation {
namespace {

constexpr float kHandBackSeconds = 1.5f;

}  // namespace

void CameraFollow::OnEnable() {
    bus::ListenWhileEnabled(keys::SetCamFollow, this, &CameraFollow::SetCamTarget);
    bus::ListenWhileEnabled(keys::SetCamDelay, this, &CameraFollow::SetCamDelay);
}

void CameraFollow::SetCamPosition(engine::Ref<engine::Object> target) {
    camTarget = target;
    height = kUsualHeight;
}

engine::Routine CameraFollow::HandBack(engine::Ref<engine::Object> target) {
    co_await engine::Seconds(kHandBackSeconds);
    SetCamPosition(target);
}

engine::Vec3 CameraFollow::RestingPlace() const {
    return camTarget->Position() + engine::Vec3(offset, height, -distance);
}

void CameraFollow::SnapToTarget() {
    if (!camTarget) return;
    Self().SetPosition(RestingPlace());
    velocity = {};
}

void CameraFollow::OnLateUpdate() {
    if (!camTarget) return;
    Self().SetPosition(engine::SmoothDamp(Position(), RestingPlace(), velocity, smoothness, engine::Time::Delta()));
}

void CameraFollow::HideLayerObject() {
    if (auto* lens = Self().GetInChildren<engine::Camera>()) lens->cullingMask &= ~layersToHide;
}

void CameraFollow::ShowLayerObject() {
    if (auto* lens = Self().GetInChildren<engine::Camera>()) lens->cullingMask |= layersToHide;
}

}  // namespace foundation
