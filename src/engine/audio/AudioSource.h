#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips, in real time and without a place in the world. It behaves the same with and without a sound device.
/// Its sounds end when it is disabled or destroyed, and it starts none while it is.
class AudioSource : public Component {
public:
    /// What the next `Play` starts.
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnEnable = false;

    // These two also act on what is already playing. A muted sound goes on unheard.
    bool mute = false;
    float volume = 1;

    /// Starts `clip` from its beginning, in place of what `Play` started before.
    void Play();
    void Play(const AudioClip* newClip);
    /// Plays a clip once, on top of everything else.
    void PlayOneShot(const AudioClip* shot, float volumeScale = 1);
    /// Ends all of this source's sounds.
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool CanPlay() const;
};

}  // namespace engine
