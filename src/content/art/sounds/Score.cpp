/*
 * Gathers notes and mix settings through chained calls, then hands out clips whose callback
 * renders them. Run turns note names into Note values with Split and Pitch, and Render mixes the
 * collected notes into the caller's frames. Pitch and Split also serve the music tracks, and
 * TakePitchClass the chord names.
 */
#include "content/art/sounds/Score.h"

#include <algorithm>
#include <stdexcept>

#include "content/art/sounds/Synthesiser.h"

namespace content::sounds {

Score& Score::Run(const Instrument& instrument, std::string_view names, float step, float hold) {
    // The time advances in a local copy, so a second Run without At starts at the same moment and
    // layers over the first.
    float start = runStart;
    for (const std::string_view together : Split(names, ' ')) {
        for (const std::string_view name : Split(together, '+')) Add({instrument, Pitch(name), start, hold, runGain});
        start += step;
    }
    return *this;
}

Score& Score::At(float seconds, float gain) {
    runStart = seconds;
    runGain = gain;
    return *this;
}

Score& Score::Add(const Note& note) {
    notes.push_back(note);
    return *this;
}

Score& Score::Peak(float level) {
    peak = level;
    return *this;
}

Score& Score::Reverb(float amount) {
    reverb = amount;
    return *this;
}

engine::AudioClip Score::Clip(std::string name) const {
    constexpr float kReverbTail = 0.35f;
    float end = 0;
    for (const Note& note : notes) end = std::max(end, note.start + note.seconds + note.instrument.release);
    if (reverb > 0) end += kReverbTail;
    // The callback owns a copy of the score, so the clip outlives the temporary it was built from.
    return {std::move(name), end, [score = *this](auto frames) { score.Render(frames, false); }};
}

engine::AudioClip Score::Loop(std::string name, float seconds) const {
    return {std::move(name), seconds, [score = *this](auto frames) { score.Render(frames, true); }};
}

void Score::Render(std::span<engine::AudioClip::Frame> frames, bool isLoop) const {
    // MixNote takes positions modulo the frame count, which must not be zero.
    if (frames.empty()) return;
    for (const Note& note : notes) MixNote(frames, note);
    if (reverb > 0) AddReverb(frames, reverb, isLoop);
    if (!isLoop) FadeOut(frames);
    // Comes last, because notes, echoes and fade all change the loudest sample.
    Normalise(frames, peak);
}

float Pitch(std::string_view name) {
    std::string_view octave = name;
    const int pitchClass = TakePitchClass(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        throw std::invalid_argument("the note \"" + std::string(name) + "\" needs an octave from 0 to 8");
    }
    return static_cast<float>(12 * (octave[0] - '0' + 1) + pitchClass);
}

int TakePitchClass(std::string_view& name) {
    constexpr std::string_view kKeyboard = "C D EF G A B";
    // The index in the string is the semitone: 'E' is at 4 and 'F' at 5. Blanks stand for black
    // keys and must not match.
    const std::size_t key = name.empty() || name[0] == ' ' ? std::string_view::npos : kKeyboard.find(name[0]);
    if (key == std::string_view::npos) throw std::invalid_argument("\"" + std::string(name) + "\" is not a note");
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(key) + accidental;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find(separator), text.size());
        const std::string_view piece = text.substr(0, length);
        // Blank pieces vanish, so "C | | Am" has two bars.
        if (piece.find_first_not_of(' ') != std::string_view::npos) pieces.push_back(piece);
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

}  // namespace content::sounds
