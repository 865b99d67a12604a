#pragma once

#include "drone/Forward.h"
#include "foundation/ui/BaseButton.h"

namespace drone {

/// The puzzle's own three switches, and its sounds. The music is heard only in the puzzle's scenes.
class CenterSettingsData : public foundation::SingletonDontDestroyOnLoad<CenterSettingsData> {
public:
    Ref<engine::AudioSource> musicSource;
    Ref<engine::AudioSource> sfxSource;
    std::vector<const engine::AudioClip*> sfxClips;

    bool GetIsMusicOff() const;
    bool GetIsSoundFXOff() const;
    bool GetIsVibrateOff() const;
    void SetMusicOff(bool off);
    void SetSoundFXOff(bool off);
    void SetVibrateOff(bool off);

    /// Plays the clip of that name in place of the one before; an unknown name is silent.
    void Play(std::string_view nameSound);

private:
    void OnCreateInstance() override { ApplySwitches(); }
    void OnFirstFrame() override;
    void OnSceneChange(const engine::SceneChange& change) override { FollowScene(change.to); }

    void ApplySwitches();
    void FollowScene(int index);
};

enum class SoundEnum { ButtonClick, Close };

/// Gives a button of the puzzle its sound.
class ButtonSound : public foundation::BaseButton {
public:
    explicit ButtonSound(SoundEnum sound) : sound(sound) {}

private:
    void OnClick() override;

    SoundEnum sound;
};

}  // namespace drone
