#include "foundation/player/CameraFollow.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "foundation/core/Keys.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/Joystick.h"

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

namespace {

bool IsSteered() {
    const auto avatar = Avatar::Current();
    return avatar && avatar->joystick && avatar->joystick->IsSteering();
}

}  // namespace

bool CameraFollow::Glance(engine::Ref<engine::Object> place, float seconds) {
    // A view that swings away while the player steers takes the avatar out of their hands.
    if (IsSteered()) return false;
    SetCamTarget(place);
    if (const auto avatar = Avatar::Current()) glance = Start(HandBack(avatar->Self(), seconds));
    return true;
}

engine::Routine CameraVisit(engine::Ref<engine::Object> place, float seconds) {
    const engine::Ref<CameraFollow> camera = CameraFollow::Instance();
    if (!camera->Glance(place, seconds)) co_return;
    co_await engine::Until([camera] { return !camera || !camera->IsGlancing(); });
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
    TrackTarget();
}

void CameraFollow::TrackTarget() {
    tracked = camTarget.Get();
    trackedAt = camTarget->Position();
    targetVelocity = {};
}

engine::Vec3 CameraFollow::Lead(float seconds) {
    if (tracked != camTarget.Get() || seconds <= 0) {
        TrackTarget();
        return {};
    }
    const engine::Vec3 run = engine::Flat(camTarget->Position() - trackedAt) / seconds;
    trackedAt = camTarget->Position();
    // A jump, such as a trip through a door to another floor, is no run.
    const engine::Vec3 measured = glm::length(run) <= kFastestRun ? run : engine::Vec3{};
    targetVelocity += (measured - targetVelocity) * (1 - std::exp(-seconds / kRunSmoothing));
    return targetVelocity * smoothness;
}

void CameraFollow::OnLateUpdate() {
    if (glance.IsRunning() && IsSteered()) SetCamPosition(Avatar::Current()->Self());
    if (!camTarget) return;
    const float seconds = engine::Time::Delta();
    // The damping lags as far behind a running target as its speed times the smooth time. Aiming that far ahead of it
    // keeps it in the middle of the view, and a start or a stop only bends the camera's path, which has no corners.
    const engine::Vec3 aim = RestingPlace() + Lead(seconds);
    Self().SetPosition(engine::SmoothDamp(Position(), aim, velocity, smoothness, seconds));
}

void CameraFollow::HideLayerObject() {
    if (auto* lens = Self().GetInChildren<engine::Camera>()) lens->cullingMask &= ~layersToHide;
}

void CameraFollow::ShowLayerObject() {
    if (auto* lens = Self().GetInChildren<engine::Camera>()) lens->cullingMask |= layersToHide;
}

}  // namespace foundation
