/*
 * Runs one reward icon from showing to hiding. OnEnable picks the counter, moves the icon under
 * the display's centre and plays the burst; FlyHome then takes it to the counter and hides it. The
 * flag `flying` spans the whole trip, so being shown again on the way doesn't start a second one.
 */
#include "foundation/effects/CurrencyFx.h"

#include <utility>

#include "engine/timing/Random.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/effects/FXManager.h"

namespace foundation {
namespace {

constexpr int kScatter = 200;
constexpr float kScaleSeconds = 0.5f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kBeatSeconds = 0.05f;

}  // namespace

namespace tween = engine::tween;

void CurrencyFx::OnEnable() {
    // The display may be hidden and shown again while it is on its way.
    if (std::exchange(flying, true)) return;

    // Chosen once and captured by value: the icon keeps to this counter even if a page opens or
    // closes during the flight.
    const ModeDisplay::Counter counter = FXManager::Instance()->CounterOf(currency);
    PlaySfx(AudioTypeHash::PopupOpen);
    Self().SetParent(&ModeDisplay::Current()->Center());
    Self().SetLocalScale(0);

    const int dx = engine::Random::Range(-kScatter, kScatter);
    const int dy = engine::Random::Range(-kScatter, kScatter);
    // Runs beside the scaling below, which takes 0.5 + 0.2 = 0.7 s before the flight home; a
    // timeMove above 0.7 would still be scattering by then.
    Play(tween::LocalMove(Self(), Self().LocalPosition() + engine::Vec3(dx, dy, 0), timeMove));
    Play(tween::Scale(Self(), 1, kScaleSeconds).Then(tween::Wait(kHoldSeconds)).OnComplete([this, counter] {
        FlyHome(counter);
    }));
}

void CurrencyFx::FlyHome(const ModeDisplay::Counter& counter) {
    Play(tween::Move(Self(), counter.icon->Position(), timeMove).OnComplete([this, pulse = counter.pulse] {
        Play(tween::Scale(pulse, 1.1f, kBeatSeconds).Then(tween::Scale(pulse, 1, kBeatSeconds)));
    }));
    Play(tween::Scale(Self(), 0.5f, kScaleSeconds).OnComplete([this] {
        PlaySfx(AudioTypeHash::ButtonClick);
        // Cleared before hiding, so that the next showing of this reused instance starts a new
        // trip.
        flying = false;
        Self().SetActive(false);
    }));
}

}  // namespace foundation
