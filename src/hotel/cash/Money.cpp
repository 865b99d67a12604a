/*
 * Moves a bill in coroutines: to its place on a stack, and once collected, in a leap and then a
 * chase to the player, where it destroys itself. The magnet's part is to size its trigger by the
 * ability's bonus.
 */
#include "hotel/cash/Money.h"

#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "foundation/core/Keys.h"

namespace hotel {
namespace {

using engine::Random;
namespace tween = engine::tween;

constexpr float kLeapSeconds = 0.6f;
/// Per step, and well above the avatar's best speed.
constexpr float kHomingStep = 0.4f;

}  // namespace

Routine Money::FlyTo(Vec3 place) {
    // The exact comparison ends because MoveTowards doesn't overshoot and returns the target
    // itself on the last step.
    for (Vec3 at = Position(); at != place;) {
        at = engine::MoveTowards(at, place, moveSpeed * engine::Time::Delta());
        Self().SetPosition(at);
        co_await engine::NextFrame();
    }
}

void Money::GotoPlayer(Object& player) {
    // A bill may still be on its way to the stack, and two routines would both set its position.
    StopAllRoutines();
    Start(FlyToPlayer(player));
}

Routine Money::FlyToPlayer(Ref<Object> player) {
    const Vec3 leap{Random::Range(-1.0f, 1.0f), Random::Range(3.0f, 4.0f), Random::Range(-1.0f, 1.0f)};
    const Vec3 tumble{Random::Range(30.0f, 180.0f), Random::Range(30.0f, 180.0f), Random::Range(30.0f, 180.0f)};
    Play(tween::Move(Self(), (Position() + player->Position()) * 0.5f + leap, kLeapSeconds));
    Play(tween::Rotate(Self(), tumble, 0.5f));
    // Waits out the leap, so that its tween and the chase below don't both move the bill.
    co_await engine::Seconds(kLeapSeconds);

    Play(tween::Scale(Self(), 0.1f, 0.4f));
    // The player may move, so the target is read anew each frame. From 1.0 away a standing player
    // is reached in two steps, 0.6 and then 0.2, which is within the limit.
    while (engine::Distance(Position(), player->Position()) > kHomingStep) {
        Self().SetPosition(engine::MoveTowards(Position(), player->Position(), kHomingStep));
        co_await engine::NextFrame();
    }
    Self().Destroy();
}

void PlayerMagnet::OnCreate() { initialValueRadius = Self().Require<Collider>().Radius(); }

void PlayerMagnet::OnEnable() {
    bus::ListenWhileEnabled(keys::Ab_Increases_the_cash_collection_radius, this, &PlayerMagnet::UpgradeAbilitySizeBox);
}

void PlayerMagnet::UpgradeAbilitySizeBox(int sizeBonus) {
    // Reckoned from the radius at creation, so bonuses don't pile up: from 2, a bonus of 50 gives
    // 3, and a later 100 gives 4, not 6.
    Self().Require<Collider>().SetRadius(WithBonus(initialValueRadius, sizeBonus));
}

}  // namespace hotel
