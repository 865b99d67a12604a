#pragma once

#include <array>

namespace content::sounds {

/// How a note sounds: a few sine partials and a band of noise under one envelope. Times are in seconds.
struct Instrument {
    struct Partial {
        float ratio = 0;  ///< Of the note's frequency.
        float gain = 0;
        float decay = 0;  ///< The time in which it falls to about a third; 0 holds it.
    };

    std::array<Partial, 4> partials{};
    /// Noise in a band around `ratio` times the note's frequency.
    Partial noise{};
    float attack = 0.004f;
    float release = 0.08f;
    /// The note starts this many semitones off and slides home, which makes pops, drips and drums.
    float slide = 0;
    float slideTime = 0.03f;
    /// Depth in semitones.
    float vibrato = 0;
};

// Struck bars and bells, with the overtones of the real ones.
inline constexpr Instrument kMarimba{.partials = {{{1, 1, 0.28f}, {4, 0.22f, 0.05f}, {9.2f, 0.04f, 0.02f}}}};
inline constexpr Instrument kVibraphone{
    .partials = {{{1, 1, 0.9f}, {2, 0.08f, 0.5f}, {4, 0.16f, 0.18f}}}, .release = 0.25f, .vibrato = 0.04f};
inline constexpr Instrument kChime{
    .partials = {{{1, 1, 0.22f}, {2, 0.2f, 0.12f}, {3, 0.07f, 0.06f}}}, .attack = 0.003f, .release = 0.2f};
inline constexpr Instrument kBell{
    .partials = {{{1, 1, 0.35f}, {1.004f, 0.4f, 0.4f}, {2.76f, 0.2f, 0.12f}, {5.4f, 0.05f, 0.04f}}},
    .attack = 0.002f,
    .release = 0.4f};

inline constexpr Instrument kElectricPiano{
    .partials = {{{1, 1, 0.9f}, {2, 0.35f, 0.45f}, {3, 0.12f, 0.25f}, {7, 0.03f, 0.05f}}},
    .attack = 0.006f,
    .release = 0.12f};
inline constexpr Instrument kFlute{.partials = {{{1, 1, 0}, {2, 0.2f, 0}, {3, 0.07f, 0}}},
                                   .noise = {2, 0.05f, 0.1f},
                                   .attack = 0.04f,
                                   .release = 0.12f,
                                   .vibrato = 0.1f};
/// Rich in overtones, so that it can be heard on a small speaker.
inline constexpr Instrument kBass{.partials = {{{1, 1, 0.6f}, {2, 0.55f, 0.35f}, {3, 0.25f, 0.2f}, {4, 0.1f, 0.1f}}},
                                  .attack = 0.008f};

inline constexpr Instrument kPop{
    .partials = {{{1, 1, 0.035f}, {2, 0.12f, 0.02f}}}, .release = 0.04f, .slide = -9, .slideTime = 0.015f};
inline constexpr Instrument kWhoosh{.noise = {1, 1, 0.12f}, .attack = 0.05f, .slide = -12, .slideTime = 0.08f};

// Percussion, tuned for A4, where `Tune::Drum` plays it.
inline constexpr Instrument kKick{.partials = {{{0.13f, 1, 0.08f}}}, .slide = 16, .slideTime = 0.02f};
inline constexpr Instrument kWoodblock{
    .partials = {{{2, 1, 0.018f}, {3.3f, 0.4f, 0.01f}}}, .noise = {5, 0.3f, 0.008f}, .attack = 0.002f};
inline constexpr Instrument kBrush{.noise = {6, 1, 0.06f}, .attack = 0.005f};
inline constexpr Instrument kShaker{.noise = {14, 1, 0.025f}, .attack = 0.012f};

}  // namespace content::sounds
