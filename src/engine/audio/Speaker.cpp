/*
 * Plays the game's list of voices through SDL_mixer. `Open` claims the device, and `Follow` then
 * compares the list with the channels: known voices get their volume, vanished ones fade out, and
 * new ones go to `Begin`. A voice whose samples are not rendered yet, or that finds no free
 * channel, is skipped and tried again on the next call. The caller's thread sets target gains
 * while the mixer's thread moves the real gains towards them, so both are atomic.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <future>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr int kChannelCount = 32;
constexpr int kBufferFrames = 1024;
/// A change of volume is spread over 20 ms, or it would click.
constexpr float kGainPerFrame = 1 / (0.02f * AudioClip::kSampleRate);

std::vector<Sint16> RenderSamples(const AudioClip* clip) {
    const std::vector<AudioClip::Frame> frames = clip->Render();
    std::vector<Sint16> samples;
    samples.reserve(frames.size() * 2);
    for (const auto [left, right] : frames) {
        for (const float value : {left, right}) {
            // Without the clamp a louder value would overflow the cast; 1 becomes 32767, -1
            // becomes -32767 and 0.5 becomes 16383.
            samples.push_back(static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * SDL_MAX_SINT16));
        }
    }
    return samples;
}

}  // namespace

/// One of the mixer's channels. The gains are shared with the mixer's thread.
struct Speaker::Channel {
    std::uint64_t voice = 0;  ///< 0 when free or fading out.
    std::atomic<float> gain = 0;
    std::atomic<float> targetGain = 0;

    static void ApplyGain(int, void* stream, int bytes, void* self) {
        Channel& channel = *static_cast<Channel*>(self);
        const std::span samples(static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / sizeof(Sint16));
        const float target = channel.targetGain;
        float current = channel.gain;
        for (Sint16& sample : samples) {
            // Samples alternate left and right, so half a step per sample makes a whole one per
            // frame: going from 0 to 1 takes about 882 frames, or 1764 samples.
            current += std::clamp(target - current, -kGainPerFrame / 2, kGainPerFrame / 2);
            sample = static_cast<Sint16>(static_cast<float>(sample) * current);
        }
        channel.gain = current;
    }
};

/// A clip's samples, made on a thread of their own the first time the clip is played.
class Speaker::Recording {
public:
    explicit Recording(const AudioClip* clip) : rendering(std::async(std::launch::async, RenderSamples, clip)) {}

    /// Null until the samples are ready.
    Mix_Chunk* Chunk() {
        if (rendering.valid() && rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            samples = rendering.get();
            chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                          static_cast<Uint32>(samples.size() * sizeof(Sint16))));
        }
        return chunk.get();
    }

private:
    std::future<std::vector<Sint16>> rendering;
    std::vector<Sint16> samples;
    // The chunk points into `samples` without copying them, so it is declared last and freed
    // first.
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
};

std::unique_ptr<Speaker> Speaker::Open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No format changes are allowed, so the mixer works in 16-bit stereo, which `ApplyGain` and
    // the raw chunks rely on.
    if (hasDriver && Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::unique_ptr<Speaker>(new Speaker);
    }
    log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

// The vector keeps this size for good, because the mixer holds pointers to its elements.
Speaker::Speaker() : channels(kChannelCount) { Mix_AllocateChannels(kChannelCount); }

Speaker::~Speaker() {
    // Playback has to stop before the recordings go, since the mixer reads straight from their
    // samples.
    Mix_HaltChannel(-1);
    recordings.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Follow(std::span<const Voice> voices) {
    for (int index = 0; index < kChannelCount; ++index) {
        Channel& channel = channels[static_cast<std::size_t>(index)];
        // A free channel has voice 0, so ids must not be 0. A voice whose sound has run out keeps
        // its channel while it is listed, and so is not begun again.
        const auto voice = std::ranges::find(voices, channel.voice, &Voice::id);
        if (voice != voices.end()) {
            channel.targetGain = voice->volume;
            continue;
        }
        channel.voice = 0;
        channel.targetGain = 0;
        // Halting waits until the mixer's thread has brought the gain down to 0; until then
        // `Begin` sees the channel as playing and passes it over.
        if (channel.gain == 0 && Mix_Playing(index)) Mix_HaltChannel(index);
    }
    for (const Voice& voice : voices) {
        if (std::ranges::find(channels, voice.id, &Channel::voice) == channels.end()) Begin(voice);
    }
}

void Speaker::Begin(const Voice& voice) {
    std::unique_ptr<Recording>& recording = recordings[voice.clip];
    if (!recording) recording = std::make_unique<Recording>(voice.clip);
    Mix_Chunk* chunk = recording->Chunk();
    if (!chunk) return;

    for (int index = 0; index < kChannelCount; ++index) {
        Channel& channel = channels[static_cast<std::size_t>(index)];
        if (channel.voice != 0 || Mix_Playing(index)) continue;
        channel.voice = voice.id;
        channel.gain = channel.targetGain = voice.volume;
        // The mixer drops a channel's effects when its sound ends, so this never adds a second one.
        Mix_RegisterEffect(index, &Channel::ApplyGain, nullptr, &channel);
        Mix_PlayChannel(index, chunk, voice.loops ? -1 : 0);
        return;
    }
}

void Speaker::SetPaused(bool isPaused) { isPaused ? Mix_Pause(-1) : Mix_Resume(-1); }

}  // namespace engine
