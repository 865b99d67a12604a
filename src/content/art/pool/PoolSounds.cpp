/*
 * Makes the stage's music and sound effects out of notes written as text. Instruments are
 * constants; a `Tune` lays melodies, chords, bass and drums over a row of chords, and a `Score`
 * strings together short runs of notes. The public functions build their clips at the first call
 * and keep them in statics, so the pointers they hand out stay valid while the program runs and
 * later calls cost next to nothing.
 */
#include "content/art/pool/PoolSounds.h"

#include "content/art/sounds/Tune.h"

// Tracks and effects all keep to the notes of F major, so that they never clash.

namespace content::resort {
using namespace sounds;
using engine::AudioClip;

namespace {

constexpr Instrument kSteelPan{
    .partials = {{{1, 1, 0.32f}, {2.005f, 0.6f, 0.24f}, {3.01f, 0.22f, 0.12f}, {4.02f, 0.1f, 0.07f}}},
    .attack = 0.009f,
    .release = 0.18f,
    .slide = 0.4f};
constexpr Instrument kUkulele{.partials = {{{1, 1, 0.16f}, {2, 0.5f, 0.1f}, {3, 0.3f, 0.06f}, {5, 0.1f, 0.03f}}},
                              .attack = 0.002f};
constexpr Instrument kSlideGuitar{.partials = {{{1, 1, 1.1f}, {2, 0.4f, 0.7f}, {3, 0.16f, 0.4f}}},
                                  .attack = 0.02f,
                                  .release = 0.25f,
                                  .slide = -1.6f,
                                  .slideTime = 0.07f,
                                  .vibrato = 0.14f};
constexpr Instrument kConga{.partials = {{{0.5f, 1, 0.07f}, {0.8f, 0.3f, 0.03f}}}, .slide = 3, .slideTime = 0.02f};
// Has noise and no partials, so it hisses without a pitch of its own. The slow attack makes each
// note swell like a wave.
constexpr Instrument kSurf{.noise = {1, 1, 0}, .attack = 0.5f, .release = 0.6f};
constexpr Instrument kMotor{.partials = {{{1, 1, 0.06f}, {2, 0.7f, 0.05f}, {3, 0.5f, 0.03f}}},
                            .noise = {9, 0.2f, 0.03f}};

// The melody has sixteen bars, as many as the row of chords, with eight steps to a bar. Its rows
// are joined into one string by the compiler, so the bar line that ends a row is also what parts
// it from the next.
AudioClip Calypso() {
    return Tune(116, "F | Bb | C7 | F | F | Bb | C7 | F | Bb | F | C7 | F7 | Bb | F Dm | Gm C7 | F |")
        .Melody(kSteelPan,
                "C5 - A4 C5 - F5 - A5  | G5 - F5 D5 - - Bb4 D5 | E5 - C5 E5 - G5 - Bb5 | A5 - G5 F5 - - . .   |"
                "C5 - A4 C5 - F5 - A5  | Bb5 - A5 G5 - F5 D5 - | C5 - E5 G5 - E5 G5 -  | F5 - F5 F5 - - . .   |"
                "D5 F5 . Bb5 - Bb5 A5 G5 | A5 - F5 C5 - - . C5 | E5 G5 . Bb5 - A5 G5 - | A5 - F5 Eb5 - - . .  |"
                "D5 F5 . Bb5 - Bb5 A5 G5 | A5 - C6 A5 - F5 D5 - | G5 - Bb5 G5 - E5 C5 - | F5 - - - . . . .    |",
                0.75f, 0.1f)
        .Chords(kUkulele, ". x . x . o x o", 0.26f)
        .Bass(kBass, "1 - . 3 - . 5 -", 0.6f)
        .Drum(kKick, "x . . . x . . .", 0.4f)
        .Drum(kConga, ". . . x . . x o | . . o x . . x .", 0.3f, -0.3f)
        .Drum(kShaker, "x o o x o o x o", 0.25f, 0.45f)
        .Clip("Calypso");
}

// Four steps to a bar here. Notes from outside the key follow the chord beneath them: B4 over G7,
// Eb5 over F7 and F#5 over D7. A change to a chord may therefore call for a change to the melody.
AudioClip Lagoon() {
    return Tune(88, "F6 | F6 | G7 | G7 | C7 | C7 | F6 | F7 | Bb | Bbm6 | F6 | D7 | G7 | C7 | F6 | C7 |", 0.3f)
        .Melody(kSlideGuitar,
                "A4 - C5 D5 | F5 - - - | D5 - B4 D5 | A5 - - G5 | G5 - E5 C5 | D5 - E5 - | C5 - - - | . C5 Eb5 F5 |"
                "F5 - D5 F5 | G5 - - F5 | A5 - F5 C5 | D5 - - F#5 | G5 - A5 G5 | E5 - D5 E5 | F5 - - - | . . . . |",
                0.6f, 0.1f)
        .Chords(kUkulele, "x . x o . o x o", 0.24f)
        .Arpeggio(kVibraphone, ". | . . . . 3 5 8 . ", 0.14f)
        .Bass(kBass, "1 - 5 -", 0.55f)
        .Drum(kBrush, ". x . x", 0.35f, -0.15f)
        .Drum(kConga, ". . . . . . o o | . . . . . . x .", 0.22f, 0.3f)
        .Clip("Lagoon");
}

// Two instruments share the tune: the marimba has the first eight bars and the steel pan the last
// eight. Each fills the other's half with empty bars, so that both parts still count sixteen and
// stay in step with the chords.
AudioClip PoolParty() {
    return Tune(126, "Dm7 | Bbmaj7 | F | C | Dm7 | Bbmaj7 | F | C | Gm7 | Am7 | Bbmaj7 | C | Gm7 | Am7 | Bbmaj7 | C7 |")
        .Melody(kMarimba,
                "D5 . F5 A5 . F5 A5 . | Bb5 . A5 F5 . D5 F5 . | C5 . F5 A5 . F5 A5 C6 | G5 - . E5 - . C5 . |"
                "D5 . F5 A5 . F5 A5 . | D6 . C6 A5 . F5 A5 .  | C6 . A5 F5 . A5 G5 F5 | G5 - - . . . . .   |"
                ". | . | . | . | . | . | . | . |",
                0.8f, 0.1f)
        .Melody(kSteelPan,
                ". | . | . | . | . | . | . | . |"
                "Bb5 - - A5 - - G5 - | E5 - - G5 - - A5 - | F5 - - A5 - - D6 - | C6 - - G5 - - . . |"
                "Bb5 - - A5 - - G5 - | E5 - - G5 - - C6 - | D6 - - A5 - - F5 - | G5 - E5 - C5 - . . |",
                0.6f, -0.1f)
        .Chords(kElectricPiano, "x . . x . . x . | . . x . . x . .", 0.24f)
        .Bass(kBass, "1 8 1 8 1 8 5 8", 0.5f)
        .Drum(kKick, "x x x x", 0.5f)
        .Drum(kBrush, ". x . x", 0.45f, -0.15f)
        .Drum(kShaker, ". x . x . x o x", 0.3f, 0.45f)
        .Clip("PoolParty");
}

}  // namespace

// The first call builds all three tracks. The array is static because the pointers lead into it,
// and its order counts, since the first track is the one that plays on arrival.
std::vector<const AudioClip*> Music() {
    static const std::array tracks{Calypso(), Lagoon(), PoolParty()};
    return {&tracks[0], &tracks[1], &tracks[2]};
}

const AudioClip* PickGem() {
    static const auto clip = Score().Run(kBell, "C6 F6 A6", 0.06f).Peak(0.24f).Clip("PickGem");
    return &clip;
}

const AudioClip* SeatClean() {
    static const auto clip =
        Score().Run(kWhoosh, "F5 C6", 0.1f, 0.1f).At(0.18f).Run(kChime, "A5 C6", 0.08f).Clip("SeatClean");
    return &clip;
}

const AudioClip* MudBathClean() {
    static const auto clip =
        Score().Run(kPop, "F4 C5 A4 F5 C5", 0.05f, 0.05f).At(0.28f).Run(kChime, "F5 C6", 0.08f).Clip("MudBathClean");
    return &clip;
}

const AudioClip* PipeMended() {
    static const auto clip =
        Score().Run(kWoodblock, "F4 F4", 0.09f).At(0.2f).Run(kPop, "C5 F5 A5 C6", 0.05f, 0.06f).Clip("PipeMended");
    return &clip;
}

const AudioClip* PadAppears() {
    // The plus sign sounds C6 and F6 together, so this is three steps with four notes.
    static const auto clip = Score().Run(kSteelPan, "F5 A5 C6+F6", 0.09f, 0.25f).Clip("PadAppears");
    return &clip;
}

// Items are in the same order as in `Ride`: surfboard, turtle, jet ski. The length of each loop is
// its number of notes times their spacing, as in 4 x 0.16 = 0.64, which keeps the beat even across
// the seam; change them together. An item outside 0 to 2 makes `at` throw.
const AudioClip* RideSound(int item) {
    static const std::array loops{
        Score().Run(kSurf, "C6 G6", 0.8f, 0.6f).Peak(0.1f).Loop("Surfing", 1.6f),
        Score().Run(kPop, "F4 C4 A4 C4", 0.16f, 0.06f).Peak(0.12f).Loop("Paddling", 0.64f),
        Score().Run(kMotor, "F2 F2 F2 F2", 0.07f, 0.05f).Reverb(0).Peak(0.12f).Loop("Motor", 0.28f),
    };
    return &loops.at(std::size_t(item));
}

}  // namespace content::resort
