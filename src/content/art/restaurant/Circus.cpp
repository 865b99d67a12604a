/*
 * Models the acrobat's surroundings from simple solids, each function filling its own ModelBuilder
 * and returning the built result. The pieces share no state; what ties them to the acrobat's
 * animation is the pole, whose height comes from the same constant as the perch in his tricks.
 * Materials for the stage's lamps and the dance floor come from the caller, while the other pieces
 * choose their own paint.
 */
#include "content/art/restaurant/Circus.h"

namespace content::circus {
using namespace palette;

Model Stage(const std::array<engine::Material, 2>& lamps) {
    ModelBuilder stage;
    stage.Shade({0, 0, 0}, Vec2(kStageRadius * 1.5f), 0.7f);
    stage.Cylinder({0, kStageHeight / 2 - 0.01f, 0}, kStageRadius, kStageHeight, Surface::Stripes(kRed, kCream, 0.3f));
    stage.Torus({0, kStageHeight - 0.02f, 0}, kStageRadius - 0.03f, 0.07f, kGold);
    // The top is layered in steps of 0.005, and the drum beneath ends 0.01 below it, so that no
    // two flat faces share a height and flicker.
    stage.Disc({0, kStageHeight, 0}, kStageRadius - 0.05f, kRoyal);
    stage.Disc({0, kStageHeight + 0.005f, 0}, kStageRadius - 0.5f, kSky);
    stage.Star({0, kStageHeight + 0.01f, 0}, 1.5f, 0.02f, Lit(kButter, 0.4f)).Turn(-90, 0, 0).NoShadow();
    // Thirteen lamps 17 degrees apart span -102 to 102, so they line the front and leave the back
    // bare. Counting from -6 puts one exactly in the middle.
    for (std::size_t i = 0; i < 13; ++i)
        stage.Sphere(Around(17 * (float(i) - 6), kStageRadius - 0.05f, kStageHeight + 0.09f), 0.1f, lamps[i % 2]);

    constexpr int kBands = 8;
    constexpr float kBand = kPoleHeight / kBands;
    for (int i = 0; i < kBands; ++i)
        stage.Cylinder({0, kStageHeight + kBand * (float(i) + 0.5f), 0}, 0.07f, kBand, i % 2 ? kWhite : kRed).Bevel(0);
    // The cap's top is at exactly kStageHeight + kPoleHeight, where the acrobat lands; its
    // thickness is taken from below.
    stage.Cylinder({0, kStageHeight + kPoleHeight - 0.04f, 0}, 0.24f, 0.08f, kGold);
    return stage.Build();
}

Model Backdrop(float width) {
    constexpr float kHeight = 3.4f;
    ModelBuilder backdrop;
    backdrop.Box({0, kHeight / 2, -0.1f}, {width - 0.2f, kHeight, 0.1f}, Lit(kNavy, 0.5f));
    for (int i = 0; i < 12; ++i) {
        const float x = (width - 2.6f) * (float(i) / 11 - 0.5f);
        // Steps of 0.618 scatter the heights between 0.9 and 2.7 without a random generator, so
        // the sky is the same each time. The third star, i = 2, gets 0.236 and hangs at about
        // 1.32.
        const float y = 0.9f + 1.8f * glm::fract(float(i) * 0.618f);
        backdrop.Star({x, y, -0.03f}, i % 3 ? 0.11f : 0.2f, 0.05f, Surface::Glowing(i % 2 ? kYellow : kWhite));
    }
    for (float side : kSides) {
        // Folds are 0.3 apart at the rail but 0.13 apart at the tie, so the cloth gathers there,
        // and below it they spread half way back. On a backdrop 6 wide, the right curtain's
        // innermost fold runs from x = 1.9 to 2.41 and ends near 2.16.
        for (int fold = 0; fold < 4; ++fold) {
            const float outer = side * (width / 2 - 0.2f - 0.3f * float(fold));
            const Vec3 tie{side * (width / 2 - 0.2f - 0.13f * float(fold)), 1.1f, 0.12f};
            const Color cloth = fold % 2 ? kRed : kRed.Darker(0.15f);
            backdrop.Capsule({outer, kHeight - 0.3f, 0.12f}, tie, 0.19f, cloth);
            backdrop.Capsule(tie, {(outer + tie.x) / 2, 0.1f, 0.12f}, 0.17f, cloth);
        }
        backdrop.Box({side * (width / 2 - 0.4f), 1.1f, 0.14f}, {0.82f, 0.13f, 0.42f}, kGold).Bevel(0.06f);
    }
    // Rounding down makes the spacing at least 0.6. A width of 5 gives 8 swags 0.625 apart, and as
    // each is 0.68 wide they still overlap.
    const int swags = int(width / 0.6f);
    for (int i = 0; i < swags; ++i) {
        const float x = width * ((float(i) + 0.5f) / float(swags) - 0.5f);
        backdrop.Ellipsoid({x, kHeight - 0.12f, 0.25f}, {0.34f, 0.36f, 0.16f}, i % 2 ? kCream : kRed);
    }
    backdrop.Box({0, kHeight + 0.08f, 0.1f}, {width + 0.1f, 0.2f, 0.6f}, kGold).Bevel(0.08f);
    backdrop.Star({0, kHeight + 0.45f, 0.3f}, 0.5f, 0.2f, Lit(kYellow));
    return backdrop.Build();
}

Model Loudspeaker() {
    ModelBuilder speaker;
    speaker.Shade({0, 0, 0}, {0.6f, 0.5f});
    speaker.Box({0, 0.5f, 0}, {0.62f, 1.0f, 0.5f}, kPurple).Bevel(0.08f);
    for (const auto& [height, radius] : {std::pair(0.34f, 0.2f), std::pair(0.76f, 0.11f)}) {
        speaker.Torus({0, height, 0.25f}, radius, 0.035f, kGold).Turn(90, 0, 0);
        speaker.Ellipsoid({0, height, 0.25f}, {radius, radius, 0.04f}, kInk);
    }
    return speaker.Build();
}

Model DanceFloor(int columns, int rows, float tile, std::span<const engine::Material> lights) {
    ModelBuilder floor;
    const Vec2 size = Vec2(columns, rows) * tile;
    floor.Quad({0, -0.01f, 0}, size + 0.3f, kGold);
    floor.Quad({0, -0.005f, 0}, size + 0.1f, kNavy);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 at = (Vec2(column, row) + 0.5f) * tile - size / 2.0f;
            // `lights` must not be empty. Each row shifts the pattern by two, so with three or
            // more lights, tiles that share an edge differ: with three, the rows start 0, 1, 2 and
            // then 2, 0, 1.
            floor.Quad({at.x, 0, at.y}, Vec2(tile - 0.08f), lights[std::size_t(column + 2 * row) % lights.size()]);
        }
    }
    return floor.Build();
}

Model Spotlight(Color color) {
    constexpr float kReach = 3.0f;
    ModelBuilder lamp;
    lamp.Cylinder({0, 0, 0}, 0.13f, 0.3f, kCharcoal).Taper(1.4f).NoShadow();
    lamp.Disc({0, 0.155f, 0}, 0.15f, Surface::Glowing(color.Lighter(0.6f)));
    // The beam is centred at half its reach so that it starts at the lamp, and it casts no shadow
    // because it stands for light.
    lamp.Cylinder({0, kReach / 2, 0}, 0.12f, kReach, Surface::Glowing(color.Lighter(0.3f).WithAlpha(0.42f)))
        .Taper(3.6f)
        .Bevel(0)
        .NoShadow();
    return lamp.Build();
}

}  // namespace content::circus
