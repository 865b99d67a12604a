/*
 * Plays music and effects through three sources on one object. The background track and the
 * payment loop have sources of their own, so an effect started by Play leaves them running. The
 * mutes are set before the first track starts and again at each late update, so a changed switch
 * soon takes effect.
 */
#include "pool/state/AudioManagerPool.h"

#include "engine/audio/AudioSource.h"
#include "engine/timing/Random.h"
#include "foundation/audio/Switches.h"

namespace pool {

using foundation::IsSwitchedOn;
using foundation::SettingState;

void AudioManagerPool::OnCreateInstance() {
    soundEffectAs = Self().Add<engine::AudioSource>();
    bgAudioSource = Self().Add<engine::AudioSource>();
    buyPointAudioSource = Self().Add<engine::AudioSource>();
    bgAudioSource->loop = buyPointAudioSource->loop = true;
    buyPointAudioSource->clip = buyPointClip;
    FollowSwitches();
    if (!bgClips.empty()) bgAudioSource->Play(bgClips.front());
}

void AudioManagerPool::FollowSwitches() {
    bgAudioSource->mute = !IsSwitchedOn(SettingState::Music);
    soundEffectAs->mute = buyPointAudioSource->mute = !IsSwitchedOn(SettingState::Sound);
}

void AudioManagerPool::Play(Sound sound) {
    AudioManagerPool& audio = *Instance();
    const auto entry = audio.audioClips.find(sound);
    if (entry != audio.audioClips.end()) audio.soundEffectAs->Play(entry->second);
}

void AudioManagerPool::SetPaying(bool paying) {
    engine::AudioSource& source = *Instance()->buyPointAudioSource;
    // Acts only on a change, so a caller may repeat the same value without restarting the loop.
    if (paying != source.IsPlaying()) paying ? source.Play() : source.Stop();
}

void AudioManagerPool::ChangeBgMusic() {
    // The player has watched an ad for a change, so the same track again won't do.
    std::vector<const engine::AudioClip*> others = bgClips;
    // With one track in the list nothing is left to pick, and it plays on.
    std::erase(others, bgAudioSource->clip);
    if (!others.empty()) bgAudioSource->Play(engine::Random::Pick(others));
}

}  // namespace pool
