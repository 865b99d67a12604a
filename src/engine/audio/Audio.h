#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Service.h"

namespace engine {

class AudioClip;
class AudioSource;
class Speaker;

/// Keeps the list of sounds in progress by the game's own steps. A speaker, when there is one, only follows that list.
class Audio : public Service<Audio> {
public:
    Audio();
    ~Audio();

    /// The names of the clips that can be heard now: playing, not muted and not at volume 0. Oldest first.
    static std::vector<std::string> Audible();

    /// Makes the sounds heard from now on, or leaves the game silent when there is no sound device.
    void OpenSpeaker();
    /// The sound driver that the speaker plays through, or "none", for the log.
    std::string DriverName() const;
    void SetPaused(bool isPaused);
    void Step();

private:
    friend class AudioSource;
    struct Sound;

    void StartMain(AudioSource& source);
    void StartOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
    void StopMain(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    std::vector<Sound> sounds;
    std::uint64_t lastId = 0;
    std::unique_ptr<Speaker> speaker;
};

}  // namespace engine
