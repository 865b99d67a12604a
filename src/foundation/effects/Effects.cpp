/*
 * Holds the timed and per-frame behaviour of the small effect components. Those that hide their
 * object do so from a routine begun on showing; the others move or scale it by tween or on every
 * update.
 */
#include "foundation/effects/Effects.h"

#include "engine/render/Particles.h"

namespace foundation {

using engine::Vec3;
namespace tween = engine::tween;

// The wait is stopped when the object is hidden, so an instance hidden after 4 s and shown again
// gets its full lifeTime.
engine::Routine TimeToDeactive::HideLater() {
    co_await engine::Seconds(lifeTime);
    Self().SetActive(false);
}

engine::Routine FxCtrl::HideWhenPlayed() {
    // An effect may be made of several emitters; it lasts as long as the longest.
    float duration = 0;
    for (const auto& particles : Self().GetAllInChildren<engine::Particles>()) {
        duration = std::max(duration, particles->Duration());
    }
    if (duration > 0) co_await engine::Seconds(duration);
    Self().SetActive(false);
}

void FollowTarget::OnUpdate() {
    if (!target) return;
    const Vec3 followed = target->Position();
    Self().SetPosition({followed.x, Position().y, followed.z});
}

void ScaleImage::OnFirstFrame() {
    // Added to the scale, not multiplied: 1 swings to 1.2 and 0.5 to 0.7.
    constexpr float kGrowth = 0.2f;
    Play(tween::Scale(Self(), Self().LocalScale() + kGrowth, timeLine)
             .WithEase(engine::Ease::OutSine)
             .Loops(engine::kForever, engine::Loop::Yoyo));
}

void SlerpObject::OnUpdate() {
    constexpr float kArcHeight = 3;
    constexpr float kLegSeconds = 0.5f;
    constexpr float kLifeSeconds = 5;

    if (!startSlerp) return;
    // Cleared at once, or every later frame would start another flight.
    startSlerp = false;
    Invoke("Destroy", kLifeSeconds, [this] { Self().Destroy(); });
    // Between two points at height 0 and 4 apart, the apex is 2 along and 3 up. The second leg
    // reads the target's position afresh, so it allows for a target that has moved meanwhile.
    const Vec3 apex = (Position() + target->Position()) * 0.5f + engine::kUp * kArcHeight;
    Play(tween::Move(Self(), apex, kLegSeconds).OnComplete([this] {
        if (target) Play(tween::Move(Self(), target->Position(), kLegSeconds));
    }));
}

}  // namespace foundation
