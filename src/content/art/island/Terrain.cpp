/*
 * Shapes the island from one table of overlapping circles. Sea, Land and Surf each walk kLobes and
 * lay discs or terraces round the same middles, so editing a lobe moves its ground, foam and
 * shallows together. DistanceInland reads the same table, which keeps its answer in step with the
 * visible meadows. The mountain is separate and is built about its own foot.
 */
#include "content/art/island/Terrain.h"

#include <algorithm>

#include "content/art/scenery/Garden.h"

namespace content::terrain {
namespace {

using namespace palette;

constexpr Color kDeepSea = Color::Hex(0x2b9be6);
constexpr Color kLagoon = Color::Hex(0x74e3ea);
constexpr Color kSand = Color::Hex(0xffe6ac);
constexpr Color kCliff = Color::Hex(0xd99a66);
constexpr Color kCrag = Color::Hex(0xbfb2e6);

/// The land is the union of these circles, each a meadow inside a rim of sand.
struct Lobe {
    Vec2 middle;
    float meadow;
    float beach;

    // The y of `middle` is the world's z.
    Vec3 At(float height) const { return {middle.x, height, middle.y}; }
    float Shore() const { return meadow + beach; }
};

// A meadow of 0 makes a lobe of bare sand, which Land gives no cliff or grass.
constexpr std::array<Lobe, 13> kLobes{{
    {{-1, -21}, 9.2f, 1.0f},
    {{5.2f, -13}, 6.4f, 1.3f},
    {{-2, -10}, 6.6f, 0.9f},
    {{-4.2f, -1.5f}, 6.2f, 1.4f},
    {{5.4f, 2.6f}, 6.9f, 1.0f},
    {{3, -4}, 6.0f, 1.0f},
    {{-3, 5}, 5.4f, 1.0f},
    {{-4.2f, 12}, 7.0f, 1.2f},
    {{4.2f, 11.6f}, 6.0f, 2.2f},
    {{-3.6f, 17.5f}, 0, 6.8f},
    {{4.6f, 17}, 0, 6.2f},
    {{kLighthouseRock.x, kLighthouseRock.z}, 1.7f, 0.7f},
    {{kPalmBank.x, kPalmBank.z}, 0, 2.0f},
}};

/// A round terrace from `bottom` to `top`, which is `slope` wider at its foot.
engine::Part& AddTerrace(ModelBuilder& land, const Lobe& lobe, float radius, float slope, Vec2 heights, Paint paint) {
    return land.Cylinder(lobe.At((heights.x + heights.y) / 2), radius + slope, heights.y - heights.x, std::move(paint))
        .Taper(radius / (radius + slope));
}

void AddPeak(ModelBuilder& range, Vec3 foot, float radius, float height) {
    constexpr float kSnowLine = 0.68f;
    constexpr float kTip = 0.1f;
    // The rock's width at the snow line, as a share of its foot: 1 - 0.9 * 0.68 = 0.388. The cap
    // starts from that plus 0.22 and sits 0.1 higher, which keeps the snow outside the rock.
    const float atSnowLine = engine::Lerp(1.0f, kTip, kSnowLine);
    range.Cylinder(foot + engine::kUp * (height / 2), radius, height, kCrag).Taper(kTip).Bevel(0.3f);
    const float cap = height * (1 - kSnowLine);
    range.Cylinder(foot + engine::kUp * (height - cap / 2 + 0.1f), radius * atSnowLine + 0.22f, cap, kWhite)
        .Taper(0.3f)
        .Bevel(0.35f);
}

}  // namespace

Model Sea() {
    constexpr float kRipple = 0.55f;
    ModelBuilder sea;
    // The narrow, pale layer lies highest, the wider one 0.025 lower and the open sea 0.05 lower,
    // so each shows only beyond the edge of the one above.
    for (const auto& [width, depth] : {std::pair(2.6f, 0.0f), std::pair(5.2f, 0.5f)}) {
        const Color water = kLagoon.Mixed(kDeepSea, depth);
        for (const Lobe& lobe : kLobes) {
            sea.Disc(lobe.At(kSeaLevel - depth * 0.05f), lobe.Shore() + width,
                     Surface::Water(water, water.Lighter(0.4f), kRipple));
        }
    }
    sea.Quad({0, kSeaLevel - 0.05f, 0}, {400, 400}, Surface::Water(kDeepSea, kDeepSea.Lighter(0.28f), kRipple));
    return sea.Build();
}

Model Land() {
    ModelBuilder land;
    for (const Lobe& lobe : kLobes) {
        AddTerrace(land, lobe, lobe.Shore() - 0.3f, 0.8f, {kSeaLevel - 0.3f, kBeachLevel}, kSand).Bevel(0).NoShadow();
        // Going on with a meadow of 0 would give the cliff a negative radius and the grass a taper
        // of 0 / 0.
        if (lobe.meadow == 0) continue;
        AddTerrace(land, lobe, lobe.meadow - 0.15f, 0.2f, {kBeachLevel, -0.2f}, kCliff).Bevel(0);
        AddTerrace(land, lobe, lobe.meadow, 0, {-0.3f, 0}, kGrass).Bevel(0.12f).NoShadow();
    }
    return land.Build();
}

Model Surf() {
    ModelBuilder surf;
    // Four swells high, so that the sloping ring still crosses sea level when it is moved by one
    // swell either way. For a shore of 10.2 its edge at the waterline then wanders between 10.6
    // and 11.2.
    const Vec2 heights{kSeaLevel - 2 * kSurfSwell, kSeaLevel + 2 * kSurfSwell};
    for (const Lobe& lobe : kLobes) {
        AddTerrace(surf, lobe, lobe.Shore() + 0.1f, 1.2f, heights, Surface::Glowing(kWhite)).Bevel(0).NoShadow();
    }
    return surf.Build();
}

Model Mountain() {
    ModelBuilder range;
    AddPeak(range, {-0.6f, 0, -1.5f}, 5.4f, 10.5f);
    AddPeak(range, {4.2f, 0, -0.4f}, 3.7f, 7);
    AddPeak(range, {-4.9f, 0, 0.2f}, 3.2f, 5.6f);
    range.Dome({5.2f, 0, 2.8f}, {2.6f, 1.7f, 2.2f}, kLeaf);
    range.Dome({-5.2f, 0, 3.2f}, {2.6f, 1.5f, 2}, kLightLeaf);
    range.Add(garden::Tree(garden::TreeStyle::Pine), {-5.4f, 1.3f, 3.2f}, 0, 0.8f);
    range.Add(garden::Tree(garden::TreeStyle::Pine), {5.6f, 1.5f, 2.8f}, 0, 0.8f);
    return range.Build();
}

float DistanceInland(Vec3 point) {
    // Positive inside this lobe's meadow. The largest value over the lobes is a lower bound where
    // meadows overlap, since their union may reach further.
    const auto inside = [point](const Lobe& lobe) { return lobe.meadow - engine::FlatDistance(point, lobe.At(0)); };
    // The lighthouse has its rock to itself.
    return engine::FlatDistance(point, kLighthouseRock) < 2 ? -1 : inside(std::ranges::max(kLobes, {}, inside));
}

}  // namespace content::terrain
