#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/sounds/Score.h"

namespace content::sounds {

/// A looping piece in four-four time: a chord chart, and tracks played over it.
///
///     Tune(120, "C | Am | Dm7 G7")
///         .Melody(kFlute, "E5 - G5 . | A5 - - . | F5 E5 D5 B4")
///         .Chords(kElectricPiano, ". x . x")
///         .Bass(kBass, "1 - 5 -")
///         .Drum(kShaker, "x o x o x o x o")
///         .Clip("Restaurant");
///
/// '|' ends a bar, whose steps share its time equally. '-' holds the step before and '.' is a rest. A track shorter
/// than the chart repeats. Chords are a root with "", "m", "6", "m6", "7", "m7", "maj7", "sus4" or "dim".
class Tune {
public:
    /// `swing` delays the off-beats: 0 is straight and 1/3 is triplets.
    Tune(float beatsPerMinute, std::string_view chart, float swing = 0);

    /// Steps are note names.
    Tune& Melody(const Instrument& instrument, std::string_view bars, float gain = 1, float pan = 0);
    /// Steps are 'x' for the chord and 'o' for the same, softer.
    Tune& Chords(const Instrument& instrument, std::string_view bars, float gain = 0.3f, float pan = -0.3f);
    /// Steps are degrees of the chord: 1, 3, 5, 7 or 8.
    Tune& Bass(const Instrument& instrument, std::string_view bars, float gain = 0.7f);
    /// Like `Bass`, three octaves up.
    Tune& Arpeggio(const Instrument& instrument, std::string_view bars, float gain = 0.2f, float pan = 0.4f);
    /// Steps are 'x' for a hit and 'o' for a soft one.
    Tune& Drum(const Instrument& instrument, std::string_view bars, float gain = 0.3f, float pan = 0);

    engine::AudioClip Clip(std::string name) const;

private:
    struct Chord {
        int root = 0;
        std::array<int, 4> intervals{};  ///< The degrees 1, 3, 5 and 7; a triad has the octave for its 7.
    };

    using PitchesOfStep = std::function<std::vector<float>(std::string_view step, const Chord& chord)>;

    static Chord ParseChord(std::string_view name);
    Tune& Degrees(const Note& voice, std::string_view bars, int lowestRoot);
    /// Adds notes like `voice` wherever the bars have a step that sounds.
    Tune& Track(const Note& voice, std::string_view bars, const PitchesOfStep& pitchesOf);
    float SecondsAt(std::size_t bar, std::size_t step, std::size_t stepsInBar) const;

    float beatSeconds;
    float swing;
    std::vector<std::vector<Chord>> chordsByBar;
    Score score;
};

}  // namespace content::sounds
