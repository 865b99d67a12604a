#pragma once

#include <vector>

#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace foundation {

struct AudioData {
    AudioTypeHash audioType = AudioTypeHash::Background;
    const engine::AudioClip* audioClip = nullptr;
};

/// Which clip stands for which sound. It must hold a `Background` entry.
struct AudioConfig {
    std::vector<AudioData> audioData;
};

/// Plays the hotel's music, the shared effects and the sound of a pad being paid, for the whole run.
class AudioMainManager : public SingletonDontDestroyOnLoad<AudioMainManager> {
public:
    AudioConfig audioConfig;
    engine::Ref<engine::AudioSource> bgAudioSource;
    engine::Ref<engine::AudioSource> sfxAudioSource;
    engine::Ref<engine::AudioSource> buyPointSource;
    bool isVibrate = true;

    void PlaySfx(AudioTypeHash type);
    void PlayBuyPoint();
    void StopBuyPoint();
    /// The short buzz of a payment, if vibration is on.
    void SetVibrate() const;

    /// Brings the sources and `isVibrate` into line with the player's switches.
    void ApplySettings();
    /// Says that the active scene has no music of its own, so this one may be heard if the switch allows.
    void ResumeMusic();

private:
    void OnCreateInstance() override;
    void OnFirstFrame() override { PlayBg(); }
    void OnSceneChange(const engine::SceneChange& change) override;
    void PlayBg();
    const engine::AudioClip* ClipOf(AudioTypeHash type) const;

    bool sceneWantsMusic = true;
};

}  // namespace foundation
