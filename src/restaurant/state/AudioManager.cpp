/*
 * Plays the restaurant's sounds through four sources, so that the music, the one-shot effects, the
 * collected bills and the paying loop can be started and cut without disturbing one another. The
 * background music starts on the first frame. A special track takes over the music source until it
 * is faded out, and then the background music is started again.
 */
#include "restaurant/state/AudioManager.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/timing/Random.h"
#include "foundation/audio/Switches.h"

namespace restaurant {

using engine::AudioSource;

namespace {

constexpr float kFadeSeconds = 3;

}  // namespace

void AudioManager::OnCreateInstance() {
    for (Ref<AudioSource>* source : {&music, &effects, &bills, &paying}) *source = Self().Add<AudioSource>();
    music->loop = paying->loop = true;
    FollowSwitches();
}

void AudioManager::OnFirstFrame() { music->Play(backGround); }

// Muting leaves volume and playback alone, so a fade or a loop goes on unheard while a switch is
// off.
void AudioManager::FollowSwitches() {
    using foundation::SettingState;
    music->mute = !foundation::IsSwitchedOn(SettingState::Music);
    effects->mute = bills->mute = paying->mute = !foundation::IsSwitchedOn(SettingState::Sound);
}

void AudioManager::AttendCus() { effects->PlayOneShot(attendCustomer); }

// On a source of its own, where each bill cuts the last one short.
void AudioManager::MoneyCollect() { bills->Play(moneyCollect); }

void AudioManager::TakeSomething() { effects->PlayOneShot(takeSomething); }

void AudioManager::PlayCleanedSound() { effects->PlayOneShot(cleaned); }

void AudioManager::PlayUnlockSound() { effects->PlayOneShot(unlock); }

void AudioManager::PlaySpendPoint() {
    // A call while the loop sounds must not start it afresh.
    if (!paying->IsPlaying()) paying->Play(spendPoint);
}

void AudioManager::StopSpendPoint() { paying->Stop(); }

int AudioManager::GetSpecialSound() {
    const int index = engine::Random::Range(0, static_cast<int>(specialAudios.size()));
    // A fade still running would turn the new track down and then replace it with the background
    // music.
    fade.Kill();
    isSpecial = true;
    music->volume = 1;
    music->Play(specialAudios.at(index));
    return index;
}

void AudioManager::StopSpecialSound() {
    // A second call would otherwise start the fade again from full volume.
    if (!std::exchange(isSpecial, false)) return;
    fade = Play(engine::tween::Value(1, 0, kFadeSeconds, [this](float volume) { music->volume = volume; })
                    .WithEase(engine::Ease::Linear)
                    .OnComplete([this] {
                        music->volume = 1;
                        music->Play(backGround);
                    }));
}

}  // namespace restaurant
