#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A named sound of known length. Its samples are made only when a device is about to play it, off the main thread.
/// Clips live as long as the program and are passed around as `const AudioClip*`.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// Left and right, between -1 and 1.
    struct Frame {
        float left = 0;
        float right = 0;
    };

    /// Fills silent frames with the sound. It runs on another thread, so it must own what it uses.
    using Generator = std::function<void(std::span<Frame>)>;

    AudioClip(std::string name, float seconds, Generator generator)
        : name(std::move(name)), seconds(seconds), generator(std::move(generator)) {}

    const std::string& Name() const { return name; }
    float Seconds() const { return seconds; }

    std::vector<Frame> Render() const {
        std::vector<Frame> frames(static_cast<std::size_t>(static_cast<double>(seconds) * kSampleRate));
        generator(frames);
        return frames;
    }

private:
    std::string name;
    float seconds;
    Generator generator;
};

}  // namespace engine
