/*
 * Composes the game's sound effects from notes instead of loading recordings. Each function
 * describes its sound as a chain on a `Score`, which ends in `Clip` for a single sound or `Loop`
 * for a repeating one. The result is a function-local static: the first call does the work, and
 * later calls return the same pointer, which stays valid until the program shuts down and must not
 * be deleted. In the note strings a space separates successive notes and a plus joins notes that
 * sound together.
 */
#include "content/art/sounds/Score.h"
#include "content/art/sounds/Sounds.h"

// The effects keep to the notes of F major, the key of the hotel's music, so that they never clash with it.

namespace content::sounds {

const engine::AudioClip* ButtonClick() {
    static const auto clip = Score().Run(kPop, "F5", 0, 0.06f).Reverb(0).Peak(0.25f).Clip("ButtonClick");
    return &clip;
}

const engine::AudioClip* PopupOpen() {
    static const auto clip =
        Score().Run(kPop, "C5 G5", 0.07f, 0.08f).At(0, 0.7f).Run(kWhoosh, "C6", 0, 0.12f).Peak(0.22f).Clip("PopupOpen");
    return &clip;
}

const engine::AudioClip* PopupClose() {
    // The two notes of `PopupOpen` in reverse order, so closing falls where opening rises.
    static const auto clip = Score().Run(kPop, "G5 C5", 0.06f, 0.08f).Peak(0.2f).Clip("PopupClose");
    return &clip;
}

const engine::AudioClip* Spin() {
    static const auto clip = [] {
        Score score;
        float gap = 0.05f;
        // Each gap is 7.5% longer than the last, so the ticks slow down like a wheel: they fall at
        // 0, 0.05, 0.104 and so on. The 26th and last comes at about 3.4 seconds, 0.28 after the
        // one before. The pitch falls with time, from 72 to about 65.
        for (float time = 0; time < 3.6f; time += gap, gap *= 1.075f) {
            score.Add({.instrument = kWoodblock, .pitch = 72 - 2 * time, .start = time, .seconds = 0.02f});
        }
        return score.Peak(0.22f).Clip("Spin");
    }();
    return &clip;
}

const engine::AudioClip* Complete() {
    static const auto clip = Score().Run(kChime, "C5 F5 A5+C6", 0.09f, 0.3f).Clip("Complete");
    return &clip;
}

const engine::AudioClip* Fail() {
    static const auto clip = Score().Run(kMarimba, "D4+F4 Bb3+D4", 0.14f, 0.16f).Peak(0.28f).Clip("Fail");
    return &clip;
}

const engine::AudioClip* Win() {
    // The five marimba notes start 0.11 apart, the last at 0.44, so the chord at 0.6 lands after
    // the run and the chimes at 0.7 sparkle over it.
    static const auto clip = Score()
                                 .Run(kMarimba, "C5 F5 A5 C6 A5", 0.11f)
                                 .At(0.6f, 0.55f)
                                 .Run(kVibraphone, "F4+A4+C5+F5+C6", 0, 0.8f)
                                 .At(0.7f, 0.3f)
                                 .Run(kChime, "F6 A6 C7 F7", 0.07f)
                                 .Peak(0.38f)
                                 .Clip("Win");
    return &clip;
}

const engine::AudioClip* Lose() {
    // Three notes 0.24 apart start at 0, 0.24 and 0.48, so the chord at 0.72 falls exactly where a
    // fourth would. Change the gap and that time together.
    static const auto clip = Score()
                                 .Run(kElectricPiano, "A4 G4 F4", 0.24f)
                                 .At(0.72f, 0.6f)
                                 .Run(kElectricPiano, "D3+A3+D4", 0, 0.7f)
                                 .Peak(0.28f)
                                 .Clip("Lose");
    return &clip;
}

const engine::AudioClip* Bonus() {
    static const auto clip = Score().Run(kChime, "F5 A5 C6 D6 F6 A6", 0.055f).Reverb(0.25f).Peak(0.28f).Clip("Bonus");
    return &clip;
}

const engine::AudioClip* Unlock() {
    // The marimba run starts at 0.06 and its four notes take 0.05 each, so the closing chime at
    // 0.27 follows just after it ends.
    static const auto clip = Score()
                                 .Run(kPop, "F4", 0, 0.1f)
                                 .Run(kWhoosh, "F6", 0)
                                 .At(0.06f, 0.6f)
                                 .Run(kMarimba, "F4 A4 C5 F5", 0.05f)
                                 .At(0.27f, 0.45f)
                                 .Run(kChime, "A5+C6+F6", 0, 0.4f)
                                 .Peak(0.35f)
                                 .Clip("Unlock");
    return &clip;
}

const engine::AudioClip* MoneyCollect() {
    // Short and quiet: a pile plays it many times in a row.
    static const auto clip = Score().Run(kChime, "C6 F6", 0.045f, 0.01f).Reverb(0).Peak(0.14f).Clip("MoneyCollect");
    return &clip;
}

const engine::AudioClip* Fill() {
    static const auto clip = Score().Run(kPop, "F4 A4 D5", 0.05f, 0.07f).Peak(0.24f).Clip("Fill");
    return &clip;
}

const engine::AudioClip* Pickup() {
    static const auto clip = Score().Run(kPop, "A4 A5", 0.035f, 0.06f).Reverb(0).Peak(0.22f).Clip("Pickup");
    return &clip;
}

const engine::AudioClip* AttendCustomer() {
    static const auto clip = Score().Run(kBell, "A6", 0, 0.5f).Peak(0.18f).Clip("AttendCustomer");
    return &clip;
}

const engine::AudioClip* Footsteps() {
    // A soft sole on carpet, and four steps that are not quite alike.
    constexpr Instrument kStep{
        .partials = {{{1, 0.5f, 0.02f}}}, .noise = {4, 1, 0.022f}, .release = 0.05f, .slide = 7, .slideTime = 0.012f};
    constexpr float kStride = 0.27f;
    // The loop lasts as long as its four strides, 1.08 seconds. The last step starts at 0.81, so
    // the wait before the first one comes round again is also 0.27 and the walk keeps its rhythm.
    static const auto clip =
        Score().Run(kStep, "F3 D3 G3 E3", kStride, 0.06f).Reverb(0).Peak(0.1f).Loop("Footsteps", 4 * kStride);
    return &clip;
}

const engine::AudioClip* Paying() {
    constexpr Instrument kCoin{.partials = {{{1, 1, 0.04f}, {2.76f, 0.12f, 0.02f}}}, .attack = 0.002f};
    constexpr float kGap = 0.065f;
    // The 12 in the loop length is the number of notes in the string. Adding or removing a note
    // means changing it too, or the stream of coins stumbles at each repeat.
    static const auto clip =
        Score().Run(kCoin, "C6 D6 F6 D6 G6 F6 C6 F6 D6 G6 A6 F6", kGap, 0.05f).Peak(0.13f).Loop("Paying", 12 * kGap);
    return &clip;
}

}  // namespace content::sounds
