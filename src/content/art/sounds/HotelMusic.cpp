/*
 * Writes the hotel's background music as text and renders it once, on the first call. The chart
 * gives the chords bar by bar, two melodies share its 24 bars, and short patterns supply the
 * accompaniment. Bars are split by `|`, and the three long strings must keep the same number of
 * them, or melody and chords drift apart.
 */
#include "content/art/sounds/Sounds.h"
#include "content/art/sounds/Tune.h"

namespace content::sounds {
namespace {

// A lounge tune in F: a verse, the verse with another ending, and a bridge that the flute takes over.
constexpr std::string_view kChart =
    "Fmaj7  | Dm7  | Gm7 | C7 | Am7    | Dm7    | Gm7 | C7 |"
    "Fmaj7  | Dm7  | Gm7 | C7 | Am7 D7 | Gm7 C7 | F6  | F7 |"
    "Bbmaj7 | Bbm6 | Am7 | D7 | Gm7    | Gm7    | C7  | C7 |";

// A written-out bar has eight steps: a name starts a note, `-` holds it and `.` rests. The last
// two notes lead back up to the opening A4.
constexpr std::string_view kVerses =
    "A4 - C5 - F5 - E5 C5  | D5 - - A4 - - . .    | Bb4 - D5 - G5 - F5 D5   | E5 - - C5 - - . .    |"
    "E5 - G5 - A5 - G5 E5  | F5 - D5 - A4 - C5 D5 | . Bb4 D5 F5 - D5 Bb4 A4 | G4 - - - . . . .     |"
    "A4 - C5 - F5 - E5 C5  | D5 - - A4 - - . .    | Bb4 - D5 - G5 - F5 D5   | E5 - - C5 - - . .    |"
    "E5 - G5 - A5 - F#5 D5 | G5 - D5 - E5 - G5 -  | F5 - - - - - . .        | . . C5 D5 Eb5 - F5 - |"
    ". | . | . | . | . | . | . | . . . . . . G4 G#4 |";

// Sixteen empty bars keep the flute silent until the bridge.
constexpr std::string_view kBridge =
    ". | . | . | . | . | . | . | . | . | . | . | . | . | . | . | . |"
    "D5 - - F5 - - A5 -     | G5 - - F5 - - Db5 - | C5 - - E5 - - G5 - | F#5 - - D5 - - A4 - |"
    "Bb4 - D5 F5 - D5 F5 G5 | A5 - G5 - F5 - D5 - | E5 - - G5 - - E5 - | C5 - - - . . . .    |";

}  // namespace

const engine::AudioClip* HotelMusic() {
    // The patterns are one, two or four bars long, which all divide 24, so none is cut off at the
    // end. The arpeggio plays only late in every second bar, around the rests that end many of the
    // verse's phrases.
    static const auto clip = Tune(108, kChart, 0.2f)
                                 .Melody(kVibraphone, kVerses, 0.8f, 0.1f)
                                 .Melody(kFlute, kBridge, 0.5f, 0.1f)
                                 .Chords(kElectricPiano, "x - . o - . x - | . . x - . o - .", 0.24f)
                                 .Arpeggio(kMarimba, ". | . . . . . 5 7 8 | . | . . . . . 8 5 3", 0.16f)
                                 .Bass(kBass, "1 - - 1 5 - - . | 1 - - 5 1 - 5 -", 0.6f)
                                 .Drum(kKick, "x . . . o . . .", 0.45f)
                                 .Drum(kBrush, ". . x . . . x . | . . x . . . x o", 0.4f, -0.15f)
                                 .Drum(kShaker, "x o x o x o x o", 0.25f, 0.45f)
                                 .Clip("HotelMusic");
    return &clip;
}

}  // namespace content::sounds
