#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/sounds/Instrument.h"
#include "engine/audio/AudioClip.h"

namespace content::sounds {

struct Note {
    Instrument instrument;
    float pitch = 69;  ///< In semitones: 60 is middle C, 69 is A4.
    float start = 0;
    float seconds = 0;  ///< Until the release begins.
    float gain = 1;
    float pan = 0;  ///< From -1, left, to 1.
};

/// Notes on a time line, from which a clip is synthesised. A sound effect is one expression:
///
///     static const auto clip = Score().Run(kChime, "C5 E5 G5", 0.08f).Clip("Bonus");
class Score {
public:
    /// Plays the named notes one `step` apart, each held for `hold`. Notes joined by '+' sound together.
    Score& Run(const Instrument& instrument, std::string_view names, float step, float hold = 0.2f);
    /// Later runs begin at this time and are this loud.
    Score& At(float seconds, float gain = 1);
    Score& Add(const Note& note);

    /// The level of the loudest sample. Keep it well below 1: sounds add up.
    Score& Peak(float level);
    /// How much of the room is heard.
    Score& Reverb(float amount);

    /// A clip that ends when the last note has died away.
    engine::AudioClip Clip(std::string name) const;
    /// A clip without a seam: what rings on past the end is heard at the start.
    engine::AudioClip Loop(std::string name, float seconds) const;

private:
    void Render(std::span<engine::AudioClip::Frame> frames, bool isLoop) const;

    std::vector<Note> notes;
    float runStart = 0;
    float runGain = 1;
    float peak = 0.3f;
    float reverb = 0.15f;
};

/// The pitch of a name like "C4", "F#5" or "Bb3". Throws on anything else.
float Pitch(std::string_view name);

/// Takes the letter and any '#' or 'b' off the front of `name` and returns its semitones above C.
int TakePitchClass(std::string_view& name);

/// The non-empty pieces of `text` between separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace content::sounds
