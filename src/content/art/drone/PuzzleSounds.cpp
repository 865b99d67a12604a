/*
 * Writes the puzzle's music and sound effects as note strings and turns them into clips. Both
 * functions build their clips on the first call, keep them in function-local statics and hand out
 * pointers to those, so later calls build no sound and the pointers stay good until the program
 * shuts down. The chord chart and the two melodies run side by side and have to agree in length,
 * sixteen bars each.
 */
#include "content/art/drone/PuzzleSounds.h"

#include "content/art/sounds/Tune.h"

namespace content::sounds {
namespace {

// A tiptoeing tune in D minor that leaves room to think: the marimba asks, and the vibraphone answers.
constexpr std::string_view kChart =
    "Dm  | Dm | Bbmaj7 | A7 | Dm  | F  | Gm7 | A7 |"
    "Gm7 | C7 | Fmaj7  | Bb | Gm6 | Dm | A7  | A7 |";

// Carries the first eight bars, with eight steps to a bar, then rests. The pickup that ends bar
// sixteen, A4 B4 C#5, climbs to the D5 that opens bar one.
constexpr std::string_view kQuestion =
    "D5 . F5 . A5 . . G5 | F5 . D5 . . . . A4 | D5 . F5 . A5 . Bb5 A5 | E5 . C#5 . . . . . |"
    "D5 . F5 . A5 . . D6 | C6 . A5 . F5 . . . | G5 . Bb5 A5 G5 . F5 . | E5 . . . A4 . . .  |"
    ". | . | . | . | . | . | . | . . . . . A4 B4 C#5 |";

// Rests while the question plays and enters in bar nine, over the Gm7, so the two melodies meet
// only in the last bar.
constexpr std::string_view kAnswer =
    ". | . | . | . | . | . | . | . |"
    "Bb5 - - A5 G5 - D5 - | E5 - G5 - - - . . | A5 - - G5 F5 - C5 - | D5 - F5 - - - . . |"
    "G5 - - F5 E5 - D5 -  | F5 - A5 - D5 - - - | C#5 - E5 - G5 - F5 - | E5 - - - . . . . |";

/// A rotor spinning up.
constexpr Instrument kWhirr{.partials = {{{1, 1, 0.25f}, {2, 0.4f, 0.2f}, {3, 0.2f, 0.15f}}},
                            .noise = {4, 0.5f, 0.15f},
                            .attack = 0.04f,
                            .slide = -7,
                            .slideTime = 0.1f,
                            .vibrato = 0.3f};
// The slide has the opposite sign to the whirr's, so the pitch moves the other way, and it is over
// sooner, in 0.06 against 0.1.
constexpr Instrument kBoom{
    .partials = {{{1, 1, 0.3f}}}, .noise = {3, 1, 0.3f}, .release = 0.3f, .slide = 14, .slideTime = 0.06f};

}  // namespace

const engine::AudioClip* PuzzleMusic() {
    static const auto clip = Tune(100, kChart, 0.12f)
                                 .Melody(kMarimba, kQuestion, 0.8f, -0.1f)
                                 .Melody(kVibraphone, kAnswer, 0.65f, 0.15f)
                                 .Chords(kElectricPiano, ". . o . . . x . | . . o . . o . .", 0.2f)
                                 .Arpeggio(kChime, ". | . . . . 1 5 8 5", 0.1f)
                                 .Bass(kBass, "1 . 5 . 8 . 5 .", 0.55f)
                                 .Drum(kKick, "x . . . . . . . | x . . . . o . .", 0.35f)
                                 .Drum(kWoodblock, ". . o . . . x .", 0.12f, -0.3f)
                                 .Drum(kShaker, ". o . o . o . x", 0.2f, 0.4f)
                                 .Clip("PuzzleMusic");
    return &clip;
}

std::vector<const engine::AudioClip*> PuzzleEffects() {
    // The vector is const and never grows, so the addresses taken from it below cannot move. In a
    // run, spaces part the notes that follow each other and a plus joins those struck together.
    static const std::vector<engine::AudioClip> clips{
        Score().Run(kPop, "A5", 0, 0.06f).Reverb(0).Peak(0.25f).Clip("ButtonClick"),
        Score().Run(kPop, "A5 D5", 0.06f, 0.08f).Peak(0.2f).Clip("Close"),
        Score().Run(kChime, "A5 D6", 0.06f, 0.08f).Peak(0.2f).Clip("Select"),
        Score().Run(kWhirr, "D5", 0, 0.25f).Peak(0.18f).Clip("PlayerStep"),
        Score().Run(kWhirr, "D3+G#3", 0, 0.25f).Peak(0.2f).Clip("EnemyStep"),
        Score().Run(kPop, "F4 D4", 0.12f, 0.08f).Peak(0.16f).Clip("BlockerStep"),
        Score().Run(kWoodblock, "D4 A3", 0.09f, 0.05f).At(0.09f).Run(kMarimba, "D3", 0).Clip("Ban"),
        Score().Run(kChime, "D6 A5 F5 D5", 0.05f, 0.08f).Peak(0.22f).Clip("Undo"),
        Score().Run(kBell, "A5 A5 A5 A5", 0.13f, 0.1f).Peak(0.26f).Clip("TimeOut"),
        Score()
            .Run(kWhoosh, "D6", 0, 0.3f)
            .At(0.5f)
            .Run(kMarimba, "D5 F#5 A5 D6", 0.1f)
            .At(0.95f, 0.6f)
            .Run(kVibraphone, "D4+F#4+A4+D5+A5", 0, 0.8f)
            .Peak(0.35f)
            .Clip("Win"),
        Score().Run(kElectricPiano, "A4 G#4 G4 D4+F4", 0.22f, 0.25f).Clip("Lose"),
        Score().Run(kBoom, "D2", 0, 0.6f).Peak(0.4f).Clip("Blast"),
    };
    // Each call fills a new list, but the pointers in it are the same every time.
    std::vector<const engine::AudioClip*> all;
    all.reserve(std::size(clips));
    for (const engine::AudioClip& clip : clips) all.push_back(&clip);
    return all;
}

}  // namespace content::sounds
