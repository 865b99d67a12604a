/*
 * Decides which of the hotel's audio sources may be heard, and plays clips on them. Music needs
 * both the scene's consent and the player's switch; effects and the pad's sound need only the
 * sound switch. Scene changes and ResumeMusic set the scene's half in `sceneWantsMusic`, and
 * ApplySettings then works everything out afresh from that flag and the stored switches. It only
 * mutes and unmutes, and neither starts nor stops a source.
 */
#include "foundation/audio/AudioMainManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "foundation/audio/Switches.h"

namespace foundation {
namespace {

/// The hotel and the world map come before it.
constexpr int kFirstSceneWithoutHotelMusic = 2;
constexpr int kPaymentBuzzMilliseconds = 50;

}  // namespace

void PlaySfx(AudioTypeHash type) {
    if (const auto audio = AudioMainManager::Instance()) audio->PlaySfx(type);
}

void AudioMainManager::OnCreateInstance() {
    sceneWantsMusic = engine::Scenes::ActiveIndex() < kFirstSceneWithoutHotelMusic;
    ApplySettings();
}

void AudioMainManager::OnSceneChange(const engine::SceneChange& change) {
    // Must be set before ApplySettings, which reads it. Scenes 0 and 1 give true, 2 and above
    // false, which also undoes an earlier ResumeMusic.
    sceneWantsMusic = change.to < kFirstSceneWithoutHotelMusic;
    ApplySettings();
    // The pad that was being paid goes with its scene, and can't stop its sound any more.
    StopBuyPoint();
}

void AudioMainManager::ResumeMusic() {
    sceneWantsMusic = true;
    ApplySettings();
}

void AudioMainManager::ApplySettings() {
    // Turning the switch on in a scene that doesn't want this music therefore leaves it muted.
    bgAudioSource->mute = !(sceneWantsMusic && IsSwitchedOn(SettingState::Music));
    sfxAudioSource->mute = buyPointSource->mute = !IsSwitchedOn(SettingState::Sound);
    isVibrate = IsSwitchedOn(SettingState::Vibration);
}

// The first entry wins if a type is listed twice. A type without an entry gives null, and PlaySfx
// then plays nothing.
const engine::AudioClip* AudioMainManager::ClipOf(AudioTypeHash type) const {
    const auto entry = std::ranges::find(audioConfig.audioData, type, &AudioData::audioType);
    return entry == audioConfig.audioData.end() ? nullptr : entry->audioClip;
}

void AudioMainManager::PlaySfx(AudioTypeHash type) {
    if (const engine::AudioClip* clip = ClipOf(type)) sfxAudioSource->PlayOneShot(clip);
}

void AudioMainManager::PlayBg() { bgAudioSource->Play(ClipOf(AudioTypeHash::Background)); }

void AudioMainManager::PlayBuyPoint() {
    // May be called repeatedly during a payment: a sound already running goes on instead of
    // starting over.
    if (!buyPointSource->IsPlaying()) buyPointSource->Play();
}

void AudioMainManager::StopBuyPoint() { buyPointSource->Stop(); }

void AudioMainManager::SetVibrate() const {
    if (isVibrate) engine::Application::Vibrate(kPaymentBuzzMilliseconds);
}

}  // namespace foundation
