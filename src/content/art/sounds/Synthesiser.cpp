#include "content/art/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace content::sounds {
namespace {

constexpr float kRate = engine::AudioClip::kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
/// Nothing is synthesised above this share of the sample rate, where it would be shrill or fold back as a false note.
constexpr float kHighestCycle = 0.3f;

std::size_t FrameCount(float seconds) { return static_cast<std::size_t>(seconds * kRate); }
float SmoothStep(float t) { return t >= 1 ? 1 : t * t * (3 - 2 * t); }

/// The factor per frame that gives a decay time; 1 for a sound that is held.
float DecayPerFrame(float seconds) { return seconds > 0 ? std::exp(-1 / (seconds * kRate)) : 1; }

/// A decaying sine, read from a table by a phase that wraps by itself.
class Oscillator {
public:
    explicit Oscillator(const Instrument::Partial& partial)
        : ratio(partial.ratio), level(partial.gain), decay(DecayPerFrame(partial.decay)) {}

    /// `cycle` is the note's frequency in turns per frame.
    float Next(float cycle) {
        if (level < 1e-5f || cycle * ratio > kHighestCycle) return 0;
        phase += static_cast<std::uint32_t>(cycle * ratio * 0x1p32f);
        level *= decay;
        return level * table[phase >> (32 - kTableBits)];
    }

private:
    static constexpr int kTableBits = 13;
    using Table = std::array<float, 1 << kTableBits>;

    static const Table& Sines() {
        static const Table sines = [] {
            Table made{};
            for (std::size_t i = 0; i < made.size(); ++i) made[i] = std::sin(2 * kPi * float(i) / float(made.size()));
            return made;
        }();
        return sines;
    }

    const Table& table = Sines();
    float ratio;
    float level;
    float decay;
    std::uint32_t phase = 0;
};

/// Decaying noise through a band-pass filter that follows the note.
class NoiseBand {
public:
    NoiseBand(const Instrument::Partial& noise, std::size_t seed)
        : ratio(noise.ratio), level(noise.gain), decay(DecayPerFrame(noise.decay)), random(seed + 1) {}

    float Next(float cycle) {
        if (level < 1e-5f) return 0;
        constexpr float kDamping = 0.6f;
        // The filter is stable only up to about here.
        const float tuning = std::min(2 * kPi * cycle * ratio, 0.95f);
        const float white = static_cast<float>(random()) / 0x1p30f - 1;
        low += tuning * band;
        band += tuning * (white - low - kDamping * band);
        // A second, gentle slope takes the hiss off the top.
        soft += tuning * (band - soft);
        level *= decay;
        return level * soft;
    }

private:
    float ratio;
    float level;
    float decay;
    std::minstd_rand random;
    float low = 0;
    float band = 0;
    float soft = 0;
};

/// A delay line that feeds back a duller copy of what comes out.
class Echo {
public:
    explicit Echo(std::size_t frames) : line(frames) {}

    float Next(float input) {
        const float output = line[position];
        dulled += 0.5f * (output - dulled);
        // Denormal numbers are slow, and silence would decay into them.
        if (std::abs(dulled) < 1e-12f) dulled = 0;
        line[position] = input + 0.7f * dulled;
        if (++position == line.size()) position = 0;
        return output;
    }

private:
    std::vector<float> line;
    std::size_t position = 0;
    float dulled = 0;
};

}  // namespace

void MixNote(Frames frames, const Note& note) {
    const Instrument& instrument = note.instrument;
    const auto& partials = instrument.partials;
    std::array oscillators{Oscillator(partials[0]), Oscillator(partials[1]), Oscillator(partials[2]),
                           Oscillator(partials[3])};
    std::size_t position = FrameCount(note.start) % frames.size();
    NoiseBand noise(instrument.noise, position);

    const float angle = (note.pan + 1) * kPi / 4;
    const float left = note.gain * std::cos(angle);
    const float right = note.gain * std::sin(angle);
    const std::size_t length = FrameCount(note.seconds + instrument.release);

    float cycle = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const float time = static_cast<float>(i) / kRate;
        if (i % 32 == 0) {  // Pitch moves slowly and is dear to work out.
            constexpr float kVibratoRate = 5.2f;
            const float pitch = note.pitch + instrument.slide * std::exp(-time / instrument.slideTime) +
                                instrument.vibrato * std::sin(2 * kPi * kVibratoRate * time);
            cycle = 440 * std::exp2((pitch - 69) / 12) / kRate;
        }
        float sample = noise.Next(cycle);
        for (Oscillator& oscillator : oscillators) sample += oscillator.Next(cycle);
        sample *= SmoothStep(time / instrument.attack);
        sample *= SmoothStep(static_cast<float>(length - i) / kRate / instrument.release);

        frames[position].left += left * sample;
        frames[position].right += right * sample;
        if (++position == frames.size()) position = 0;
    }
}

void AddReverb(Frames frames, float amount, bool isLoop) {
    // Lengths without common factors, unlike on the two sides, so that the echoes neither ring nor sit in the middle.
    std::array leftEchoes{Echo(1117), Echo(1361), Echo(1613), Echo(1889)};
    std::array rightEchoes{Echo(1187), Echo(1423), Echo(1699), Echo(1973)};
    float rumble = 0;
    const auto room = [&](engine::AudioClip::Frame dry) {
        // The bass stays dry, or the room would boom.
        rumble += 0.03f * ((dry.left + dry.right) / 2 - rumble);
        if (std::abs(rumble) < 1e-12f) rumble = 0;
        const float input = ((dry.left + dry.right) / 2 - rumble) * amount / 2;
        for (Echo& echo : leftEchoes) dry.left += echo.Next(input);
        for (Echo& echo : rightEchoes) dry.right += echo.Next(input);
        return dry;
    };

    const std::size_t runUp = isLoop ? FrameCount(2) : 0;
    for (std::size_t i = runUp; i > 0; --i) room(frames[frames.size() - 1 - (i - 1) % frames.size()]);
    for (auto& frame : frames) frame = room(frame);
}

void FadeOut(Frames frames) {
    const std::size_t length = std::min(frames.size() / 4, FrameCount(0.15f));
    for (std::size_t i = 0; i < length; ++i) {
        const float gain = SmoothStep(static_cast<float>(i) / static_cast<float>(length));
        frames[frames.size() - 1 - i].left *= gain;
        frames[frames.size() - 1 - i].right *= gain;
    }
}

void Normalise(Frames frames, float peak) {
    float loudest = 1e-6f;
    for (const auto& frame : frames) loudest = std::max({loudest, std::abs(frame.left), std::abs(frame.right)});
    for (auto& frame : frames) frame = {frame.left * peak / loudest, frame.right * peak / loudest};
}

}  // namespace content::sounds
