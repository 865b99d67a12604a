#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip;

/// A sound in progress, as the game sees it.
struct Voice {
    std::uint64_t id = 0;
    const AudioClip* clip = nullptr;
    bool loops = false;
    float volume = 1;
};

/// The sound device. It follows the game's list of voices and has no say in it.
class Speaker {
public:
    /// Null when there is no device to be had.
    static std::unique_ptr<Speaker> Open();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Starts the voices that are new, adjusts the others and fades out those that are gone.
    void Follow(std::span<const Voice> voices);
    void SetPaused(bool isPaused);

private:
    struct Channel;
    class Recording;

    Speaker();
    void Begin(const Voice& voice);

    std::vector<Channel> channels;
    std::map<const AudioClip*, std::unique_ptr<Recording>> recordings;
};

}  // namespace engine
