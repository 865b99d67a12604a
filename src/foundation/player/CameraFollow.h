#pragma once

#include <cstdint>

#include "foundation/core/Singleton.h"

namespace foundation {

/// Trails its target with a damped motion and never turns. The lens is a child that sits further back.
class CameraFollow : public Singleton<CameraFollow> {
public:
    static constexpr float kUsualHeight = 11;
    static constexpr float kGlanceSeconds = 1.5f;

    engine::Ref<engine::Object> camTarget;
    /// How far it stays behind the target along -z. The view is toward -z, so this is negative.
    float distance = -8.6f;
    float height = kUsualHeight;
    /// Sideways, along x.
    float offset = 0;
    /// A move of its resting place, eased by whoever sets it: the display leans the view to uncover a sign.
    engine::Vec3 lean{0};
    /// About the time it takes to catch up, in seconds.
    float smoothness = 0.15f;
    /// Bit n stands for layer n.
    std::uint32_t layersToHide = 0;

    /// Also ends a glance.
    void SetCamTarget(engine::Ref<engine::Object> target);
    /// Also returns to the usual height.
    void SetCamPosition(engine::Ref<engine::Object> target);
    /// Stays with the present target for 1.5 s more, and then turns to this one at the usual height.
    void SetCamDelay(engine::Ref<engine::Object> target) { Start(HandBack(target, kGlanceSeconds)); }
    /// Shows a place for a while and then returns to the avatar, unless it has been given another target by then. The
    /// player's hands come first: no glance starts while the player steers, and one under way gives way as soon as the
    /// player does. Returns whether it started.
    bool Glance(engine::Ref<engine::Object> place, float seconds = kGlanceSeconds);
    /// Whether a glance is under way.
    bool IsGlancing() const { return glance.IsRunning(); }
    /// Jumps to where it would come to rest.
    void SnapToTarget();

    void HideLayerObject();
    void ShowLayerObject();

private:
    void OnEnable() override;
    void OnFirstFrame() override { SnapToTarget(); }
    void OnLateUpdate() override;
    engine::Routine HandBack(engine::Ref<engine::Object> target, float seconds);
    engine::Vec3 RestingPlace() const;
    /// How far ahead of the target to aim, from the way it has been running.
    engine::Vec3 Lead(float seconds);
    void TrackTarget();

    /// Faster than anyone runs, in metres a second.
    static constexpr float kFastestRun = 20;
    /// Seconds over which the target's speed is averaged, which smooths out a stride that a wall cut short.
    static constexpr float kRunSmoothing = 0.1f;

    engine::Vec3 velocity;
    const engine::Object* tracked = nullptr;
    engine::Vec3 trackedAt;
    engine::Vec3 targetVelocity;
    engine::RoutineHandle glance;
};

/// One stop of a camera tour: glances at the place and waits that long, or until the glance gives way to the player.
/// The camera comes back after the last stop, even if the routine that leads the tour is stopped.
///
///     for (const auto& pad : pads) co_await CameraVisit(pad, 0.75f);
engine::Routine CameraVisit(engine::Ref<engine::Object> place, float seconds = CameraFollow::kGlanceSeconds);

}  // namespace foundation
