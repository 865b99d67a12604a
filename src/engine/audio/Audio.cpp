/*
 * Starting a sound appends it to a list, and stopping it takes it off. Step drops those that are
 * over, then hands the rest to the speaker with fresh volumes, so changes to a source's volume or
 * mute reach sounds already playing.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"

namespace engine {

struct Audio::Sound {
    Voice voice;
    Ref<AudioSource> source;
    bool isOneShot = false;
    float volumeScale = 1;
    double startTime = Time::RealNow();

    double Age() const { return Time::RealNow() - startTime; }
    // A looping sound does not end by age, only when its source is gone or it is stopped.
    bool IsOver() const { return !source || (!voice.loops && Time::Reached(Age(), voice.clip->Seconds())); }
    // A muted sound stays in the list at volume 0 and goes on ageing. A volume of 0.8 scaled by 2
    // is capped at 1.
    float Volume() const { return !source || source->mute ? 0 : std::clamp(source->volume * volumeScale, 0.0f, 1.0f); }
};

// Defined here because Sound and Speaker are incomplete types in the header, and destroying the
// members needs them whole.
Audio::Audio() = default;
Audio::~Audio() = default;

std::vector<std::string> Audio::Audible() {
    std::vector<std::string> names;
    for (const Sound& sound : Get().sounds) {
        if (sound.Volume() > 0) names.push_back(sound.voice.clip->Name());
    }
    return names;
}

void Audio::OpenSpeaker() {
    if (!speaker) speaker = Speaker::Open();
}

std::string Audio::DriverName() const {
    const char* driver = speaker ? SDL_GetCurrentAudioDriver() : nullptr;
    return driver ? driver : "none";
}

void Audio::SetPaused(bool isPaused) {
    if (speaker) speaker->SetPaused(isPaused);
}

void Audio::Step() {
    // Comes before the speaker check so that the list also empties when the game is silent.
    std::erase_if(sounds, [](const Sound& sound) { return sound.IsOver(); });
    if (!speaker) return;

    std::vector<Voice> voices;
    for (const Sound& sound : sounds) voices.emplace_back(sound.voice).volume = sound.Volume();
    speaker->Follow(voices);
}

void Audio::StartMain(AudioSource& source) {
    sounds.push_back({.voice = {++lastId, source.clip, source.loop}, .source = source});
}

void Audio::StartOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    // Twenty bills picked up at once would add up to one sound twenty times as loud.
    constexpr double kShortestRepeat = 0.045;
    const bool hasJustStarted = std::ranges::any_of(sounds, [&](const Sound& sound) {
        // Only the same clip from the same source counts: a repeat after 0.03 s is dropped, one
        // after 0.05 s is heard.
        return sound.voice.clip == &clip && sound.source.Get() == &source && sound.Age() < kShortestRepeat;
    });
    if (hasJustStarted) return;
    sounds.push_back({.voice = {++lastId, &clip}, .source = source, .isOneShot = true, .volumeScale = volumeScale});
}

void Audio::StopMain(const AudioSource& source) {
    std::erase_if(sounds, [&](const Sound& sound) { return sound.source.Get() == &source && !sound.isOneShot; });
}

void Audio::StopAll(const AudioSource& source) {
    std::erase_if(sounds, [&](const Sound& sound) { return sound.source.Get() == &source; });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    // Counts one-shots too, and a finished sound until the next Step removes it.
    return std::ranges::any_of(sounds, [&](const Sound& sound) { return sound.source.Get() == &source; });
}

}  // namespace engine
