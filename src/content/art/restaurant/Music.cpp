/*
 * Builds the restaurant's sounds from written notes: the three loops go through `Tune`, which
 * layers parts over a chord chart, and the three short cues through `Score`, which strings
 * together runs of notes. Both chains end in `Clip`. Each function keeps its result in a local
 * static, so the first call does the building and later calls return the same pointer, which
 * callers must not delete.
 */
#include "content/art/restaurant/Music.h"

#include "content/art/sounds/Tune.h"

namespace content::sounds {
namespace {

// Two reeds, slightly apart, give the accordion its shimmer.
constexpr Instrument kAccordion{
    .partials = {{{1, 1, 0}, {1.006f, 0.55f, 0}, {2, 0.35f, 0}, {3, 0.2f, 0}}}, .attack = 0.025f, .release = 0.07f};
constexpr Instrument kGuitar{.partials = {{{1, 1, 0.25f}, {2, 0.5f, 0.14f}, {3, 0.3f, 0.08f}, {5, 0.1f, 0.04f}}},
                             .attack = 0.003f,
                             .release = 0.05f};
constexpr Instrument kTrumpet{.partials = {{{1, 1, 0}, {2, 0.6f, 0.9f}, {3, 0.35f, 0.5f}, {4, 0.18f, 0.3f}}},
                              .attack = 0.015f,
                              .release = 0.05f,
                              .slide = -0.6f,
                              .vibrato = 0.06f};
constexpr Instrument kClap{.noise = {3, 1, 0.04f}, .attack = 0.002f};
constexpr Instrument kRub{
    .partials = {{{1, 1, 0.09f}, {2, 0.15f, 0.05f}}}, .attack = 0.015f, .slide = -5, .slideTime = 0.05f};

// A harbour-side swing in G: the accordion's tune twice, then a turn to the minor for the guitar.
constexpr std::string_view kChart =
    "G6 | G6  | Am7 | D7 | Am7 | D7  | G6     | D7 |"
    "G6 | G7  | C6  | Cm6| G6 E7 | Am7 D7 | G6 | B7 |"
    "Em | Em  | Am  | Am | A7  | A7  | Am7    | D7 |";
// These 24 bars pair one for one with the bars of `kChart`, so edit both together: Eb5 in bar 12
// is the minor third of Cm6, and G#4 halfway through bar 13 is the third of E7. The last eight
// bars are silent but for A4 A#4, which climb to the B4 that opens the loop.
constexpr std::string_view kVerses =
    "B4 - D5 E5 - D5 B4 G4 | D5 - - - . B4 C5 D5  | E5 - C5 A4 - C5 E5 G5 | F#5 - - - . . . .      |"
    "E5 - G5 E5 - C5 A4 C5 | D5 - F#5 D5 - C5 A4 - | B4 - G4 - E4 - G4 -  | A4 - - - . . . .       |"
    "B4 - D5 E5 - D5 B4 G4 | F5 - - - . D5 E5 F5  | E5 - G5 A5 - G5 E5 C5 | Eb5 - - - . G5 Eb5 C5  |"
    "D5 - B4 - G#4 - B4 -  | C5 - E5 - A4 - F#4 - | G4 - - - - - . .      | .                      |"
    ". | . | . | . | . | . | . | . . . . . . A4 A#4 |";
// Fifteen empty bars keep the guitar out of the accordion's way. Its run in bar 16 fills the one
// the accordion leaves empty over B7 and leads into Em; eight more bars complete the same 24.
constexpr std::string_view kBridge =
    ". | . | . | . | . | . | . | . | . | . | . | . | . | . | . | . . . . B4 C#5 D#5 F#5 |"
    "G5 G5 G5 G5 E5 E5 B4 B4    | E5 E5 G5 G5 B5 - . . | A5 A5 A5 A5 E5 E5 C5 C5 | E5 E5 A5 A5 C6 - . . |"
    "C#6 C#6 A5 A5 G5 G5 E5 E5 | G5 G5 E5 E5 C#5 - . . | C5 E5 G5 A5 G5 E5 C5 E5 | D5 - - - . . . .     |";

}  // namespace

// The two-bar chord and bass patterns go twelve times into 24 bars, so the loop comes round on a
// pattern's first bar; an odd number of bars would break that.
const engine::AudioClip* RestaurantMusic() {
    static const auto clip = Tune(126, kChart, 0.26f)
                                 .Melody(kAccordion, kVerses, 0.42f, 0.1f)
                                 .Melody(kGuitar, kBridge, 0.85f, 0.2f)
                                 .Chords(kGuitar, "o . x . o . x . | o . x . o . x o", 0.26f)
                                 .Bass(kBass, "1 - . . 5 - . . | 1 - . . 5 - 3 -", 0.62f)
                                 .Drum(kKick, "x . . . o . . .", 0.35f)
                                 .Drum(kBrush, "o . x o o . x o", 0.3f, -0.2f)
                                 .Clip("RestaurantMusic");
    return &clip;
}

// Sixteen bars of melody for sixteen chords: Bb5 in bar 10 is the seventh of C7, Ab5 in bar 12 the
// minor third of Fm. The last bar, over G7, climbs through A4 and B4 back to the opening C.
const engine::AudioClip* ShowGalop() {
    static const auto clip =
        Tune(160, "C | C | G7 | G7 | G7 | G7 | C | C | C | C7 | F | Fm | C | G7 | C | G7")
            .Melody(kTrumpet,
                    "G4 . C5 . E5 D#5 E5 G5 | E5 . C5 . G4 - . . | F5 . D5 . B4 A#4 B4 D5 | G5 - - - . . . . |"
                    "A5 G#5 G5 . F5 . D5 . | G5 F#5 F5 . D5 . B4 . | C5 . E5 . G5 . A5 . | G5 - - - . . . . |"
                    "G4 . C5 . E5 D#5 E5 G5 | Bb5 . G5 . E5 - . . | A5 . F5 . C5 . F5 A5 | Ab5 - - - . F5 G5 Ab5 |"
                    "G5 . E5 . C5 . E5 . | D5 . G5 . B4 . D5 . | C5 . G4 . C5 - . . | . . G4 G4 A4 . B4 .",
                    0.5f)
            .Chords(kAccordion, ". . x . . . x .", 0.16f)
            .Arpeggio(kChime, ". | . . . . 1 3 5 8", 0.2f)
            .Bass(kBass, "1 . . . 5 . . .", 0.8f)
            .Drum(kKick, "x . . . x . . .", 0.55f)
            .Drum(kClap, ". . x . . . x . | . . x . . x x o", 0.4f, 0.2f)
            .Clip("ShowGalop");
    return &clip;
}

const engine::AudioClip* ShowDisco() {
    static const auto clip =
        Tune(120, "Am7 | D7 | Am7 | D7 | Fmaj7 | G | Em7 | E7")
            .Melody(kTrumpet,
                    "A4 . C5 E5 . G5 - E5 | F#5 - D5 . . A4 C5 D5 | E5 . G5 A5 . G5 E5 C5 | D5 - - . . . . . |"
                    "A5 - . A5 G5 . E5 C5 | D5 - . D5 G5 . B5 - | G5 - E5 . D5 . B4 D5 | E5 - - . G#4 . B4 .",
                    0.48f)
            .Chords(kElectricPiano, ". x . o . . x .", 0.26f)
            .Arpeggio(kMarimba, "1 5 8 5 3 5 8 5", 0.16f)
            .Bass(kBass, "1 8 1 8 1 8 5 8", 0.62f)
            .Drum(kKick, "x x x x", 0.65f)
            .Drum(kClap, ". x . x", 0.45f, -0.15f)
            .Drum(kShaker, "o x o x o x o x", 0.35f, 0.4f)
            .Clip("ShowDisco");
    return &clip;
}

// The bell's G5 completes the guitar's G4 B4 D5. This cue and the two below use only notes of the
// G major chord, so they agree with `RestaurantMusic`, which is in G.
const engine::AudioClip* Welcome() {
    static const auto clip =
        Score().Run(kGuitar, "G4 B4 D5", 0.035f, 0.3f).At(0.14f).Run(kBell, "G5", 0).Peak(0.26f).Clip("Welcome");
    return &clip;
}

const engine::AudioClip* Clink() {
    static const auto clip =
        Score().Run(kPop, "G4", 0, 0.05f).At(0.03f, 0.5f).Run(kChime, "D7", 0, 0.02f).Peak(0.2f).Clip("Clink");
    return &clip;
}

const engine::AudioClip* Squeak() {
    static const auto clip = Score()
                                 .Run(kRub, "D6 G6", 0.11f, 0.07f)
                                 .At(0.26f, 0.6f)
                                 .Run(kChime, "B6 D7 G7", 0.05f)
                                 .Peak(0.22f)
                                 .Clip("Squeak");
    return &clip;
}

}  // namespace content::sounds
