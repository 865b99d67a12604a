/*
 * Stores the puzzle's music, sound and vibration switches in Prefs and drives its two audio
 * sources. The first two switches act by muting a source, which is apart from whether the music
 * plays: that follows the active scene. Buttons reach the sound source through Play, by the name
 * of a clip.
 */
#include "drone/stores/CenterSettingsData.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"

namespace drone {
namespace {

using engine::Prefs;

constexpr std::string_view kMusicOff = "MusicOff";
constexpr std::string_view kSoundFXOff = "SoundFXOff";
constexpr std::string_view kVibrateOff = "VibrateOff";

}  // namespace

bool CenterSettingsData::GetIsMusicOff() const { return Prefs::GetInt(kMusicOff) > 0; }
bool CenterSettingsData::GetIsSoundFXOff() const { return Prefs::GetInt(kSoundFXOff) > 0; }
bool CenterSettingsData::GetIsVibrateOff() const { return Prefs::GetInt(kVibrateOff) > 0; }

void CenterSettingsData::SetMusicOff(bool off) {
    Prefs::SaveInt(kMusicOff, off);
    // The sources hold a copy of the switches in their mute flags, so each change must be carried
    // over to them.
    ApplySwitches();
}

void CenterSettingsData::SetSoundFXOff(bool off) {
    Prefs::SaveInt(kSoundFXOff, off);
    ApplySwitches();
}

void CenterSettingsData::SetVibrateOff(bool off) { Prefs::SaveInt(kVibrateOff, off); }

void CenterSettingsData::Play(std::string_view nameSound) {
    const auto clip = std::ranges::find(sfxClips, nameSound, &engine::AudioClip::Name);
    sfxSource->Play(clip == sfxClips.end() ? nullptr : *clip);
}

void CenterSettingsData::OnFirstFrame() { FollowScene(engine::Scenes::ActiveIndex()); }

void CenterSettingsData::ApplySwitches() {
    musicSource->mute = GetIsMusicOff();
    sfxSource->mute = GetIsSoundFXOff();
}

void CenterSettingsData::FollowScene(int index) {
    if (!IsPuzzleScene(index)) {
        musicSource->Stop();
    } else if (!musicSource->IsPlaying()) {
        // Music that is already playing is left alone, so it runs on without a restart from one
        // puzzle scene to the next.
        musicSource->Play();
    }
}

void ButtonSound::OnClick() {
    CenterSettingsData::Instance()->Play(sound == SoundEnum::Close ? "Close" : "ButtonClick");
}

}  // namespace drone
