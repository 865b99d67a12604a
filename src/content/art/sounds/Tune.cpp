/*
 * Turns bar notation into timed notes on a Score and renders them as a loop. The constructor
 * parses the chord chart first, because each track is laid over its bars and reads its chords. The
 * public track methods differ only in how a step becomes pitches; Track does the shared work of
 * timing, holding, accenting and adding notes. SecondsAt is the single source of time, both for
 * the notes and for the length of the loop.
 */
#include "content/art/sounds/Tune.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content::sounds {
namespace {

constexpr float kBeatsPerBar = 4;
// Bass roots fall in 36 to 47, and folded chord notes in 55 to 66.
constexpr int kLowestBassRoot = 36;
constexpr int kLowestChordNote = 55;

/// The pitch of that class in the octave that starts at `lowest`.
int Above(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

}  // namespace

Tune::Tune(float beatsPerMinute, std::string_view chart, float swing) : beatSeconds(60 / beatsPerMinute), swing(swing) {
    for (const std::string_view bar : Split(chart, '|')) {
        std::vector<Chord>& chords = chordsByBar.emplace_back();
        // Split drops blank bars, so each bar stored here has at least one chord, which the chord
        // lookup in Track relies on.
        for (const std::string_view name : Split(bar, ' ')) chords.push_back(ParseChord(name));
    }
    score.Peak(0.24f).Reverb(0.22f);
}

Tune& Tune::Melody(const Instrument& instrument, std::string_view bars, float gain, float pan) {
    return Track({.instrument = instrument, .gain = gain, .pan = pan}, bars,
                 [](std::string_view step, const Chord&) { return std::vector{Pitch(step)}; });
}

Tune& Tune::Chords(const Instrument& instrument, std::string_view bars, float gain, float pan) {
    return Track({.instrument = instrument, .gain = gain, .pan = pan}, bars, [](std::string_view, const Chord& chord) {
        // Folded into one octave, so that each chord lies close to the one before.
        std::vector<float> pitches;
        for (const int interval : chord.intervals) {
            // An interval of 12 would fold onto the root and double it. C major gives 60, 64 and
            // 55, so the fifth ends up lowest.
            if (interval < 12) pitches.push_back(static_cast<float>(Above(kLowestChordNote, chord.root + interval)));
        }
        return pitches;
    });
}

Tune& Tune::Bass(const Instrument& instrument, std::string_view bars, float gain) {
    return Degrees({.instrument = instrument, .gain = gain}, bars, kLowestBassRoot);
}

Tune& Tune::Arpeggio(const Instrument& instrument, std::string_view bars, float gain, float pan) {
    return Degrees({.instrument = instrument, .gain = gain, .pan = pan}, bars, kLowestBassRoot + 36);
}

Tune& Tune::Drum(const Instrument& instrument, std::string_view bars, float gain, float pan) {
    return Track({.instrument = instrument, .gain = gain, .pan = pan}, bars,
                 [](std::string_view, const Chord&) { return std::vector{Pitch("A4")}; });
}

engine::AudioClip Tune::Clip(std::string name) const {
    // The start of the bar after the last is the length: three bars at 120 beats per minute last 6
    // seconds.
    return score.Loop(std::move(name), SecondsAt(chordsByBar.size(), 0, 1));
}

Tune::Chord Tune::ParseChord(std::string_view name) {
    static constexpr std::pair<std::string_view, std::array<int, 4>> kQualities[] = {
        {"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},    {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7, 12}}, {"dim", {0, 3, 6, 9}},
    };
    std::string_view quality = name;
    // Leaves the rest of the name in `quality`: "Bbm7" gives root 10 and "m7". A root of -1 from
    // "Cb" is fine, since Above folds it into an octave.
    const int root = TakePitchClass(quality);
    for (const auto& [known, intervals] : kQualities) {
        if (known == quality) return {root, intervals};
    }
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a known chord");
}

Tune& Tune::Degrees(const Note& voice, std::string_view bars, int lowestRoot) {
    return Track(voice, bars, [=](std::string_view step, const Chord& chord) {
        // The position in the string is the index into the intervals. The size check is needed
        // because find would also accept a run such as "35".
        const std::size_t degree = std::string_view("13578").find(step);
        if (step.size() != 1 || degree == std::string_view::npos) {
            throw std::invalid_argument("\"" + std::string(step) + "\" is not a degree of a chord");
        }
        // Degree 8 has index 4, past the four intervals, and is the octave.
        const int interval = degree < chord.intervals.size() ? chord.intervals[degree] : 12;
        return std::vector{static_cast<float>(Above(lowestRoot, chord.root) + interval)};
    });
}

Tune& Tune::Track(const Note& voice, std::string_view bars, const PitchesOfStep& pitchesOf) {
    const std::vector<std::string_view> pattern = Split(bars, '|');
    // The pattern has to repeat a whole number of times: four bars of chart accept one, two or
    // four bars of track.
    if (pattern.empty() || chordsByBar.size() % pattern.size() != 0) {
        throw std::invalid_argument("the track \"" + std::string(bars) + "\" does not fit the chart's bars");
    }
    // Notes whose end is not known yet. They live outside the bar loop, so '-' at the start of a
    // bar holds a note across the bar line.
    std::vector<Note> sounding;
    const auto endNotes = [&](float end) {
        for (Note& note : sounding) {
            note.seconds = (end - note.start) * 0.9f;  // A little air between notes.
            score.Add(note);
        }
        sounding.clear();
    };

    for (std::size_t bar = 0; bar < chordsByBar.size(); ++bar) {
        const std::vector<std::string_view> steps = Split(pattern[bar % pattern.size()], ' ');
        const std::vector<Chord>& chords = chordsByBar[bar];
        for (std::size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] == "-") continue;
            Note note = voice;
            note.start = SecondsAt(bar, step, steps.size());
            // Runs before the test for a rest, because a rest also ends what is sounding.
            endNotes(note.start);
            if (steps[step] == ".") continue;
            // Steps at odd positions, counted from 0, are a little softer, unless 'o' already sets
            // the level.
            note.gain *= steps[step] == "o" ? 0.55f : step % 2 == 1 ? 0.85f : 1;
            // Chords share the bar equally: with two chords and four steps, the integer division
            // picks 0, 0, 1, 1.
            for (const float pitch : pitchesOf(steps[step], chords[step * chords.size() / steps.size()])) {
                note.pitch = pitch;
                sounding.push_back(note);
                note.start += 0.007f;  // No hand strikes a chord's keys all at once.
            }
        }
    }
    // Notes still held stop with the last bar.
    endNotes(SecondsAt(chordsByBar.size(), 0, 1));
    return *this;
}

float Tune::SecondsAt(std::size_t bar, std::size_t step, std::size_t stepsInBar) const {
    const float beat = kBeatsPerBar * static_cast<float>(step) / static_cast<float>(stepsInBar);
    const float sinceBeat = beat - std::floor(beat);
    // The delay is zero on the beat and greatest halfway. With a swing of 1/3, a step at 0.5 beats
    // moves to 0.667 and one at 0.25 to 0.333.
    const float delay = swing * std::min(sinceBeat, 1 - sinceBeat);
    return (kBeatsPerBar * static_cast<float>(bar) + beat + delay) * beatSeconds;
}

}  // namespace content::sounds
