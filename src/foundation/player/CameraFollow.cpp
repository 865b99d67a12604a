#include "foundation/player/CameraFollow.h"

#include "engine/render/Camera.h"
#include "foundation/core/Keys.h"
#include "foundation/player/Avatar.h"

namespace foundation {

void CameraFollow::OnEnable() {
    bus::ListenWhileEnabled(keys::SetCamFollow, this, &CameraFollow::SetCamTarget);
    bus::ListenWhileEnabled(keys::SetCamDelay, this, &CameraFollow::SetCamDelay);
}

void CameraFollow::SetCamTarget(engine::Ref<engine::Object> target) {
    glance.Stop();
    camTarget = target;
}

void CameraFollow::SetCamPosition(engine::Ref<engine::Object> target) {
    SetCamTarget(target);
    height = kUsualHeight;
}

void CameraFollow::Glance(engine::Ref<engine::Object> place, float seconds) {
    SetCamTarget(place);
    if (const auto avatar = Avatar::Current()) glance = Start(HandBack(avatar->Self(), seconds));
}

engine::Routine CameraVisit(engine::Ref<engine::Object> place, float seconds) {
    CameraFollow::Instance()->Glance(place, seconds);
    co_await engine::Seconds(seconds);
}

engine::Routine CameraFollow::HandBack(engine::Ref<engine::Object> target, float seconds) {
    co_await engine::Seconds(seconds);
    SetCamPosition(target);
}

engine::Vec3 CameraFollow::RestingPlace() const {
    return camTarget->Position() + engine::Vec3(offset, height, -distance) + lean;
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
