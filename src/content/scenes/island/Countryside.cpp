/*
 * Lays out the island around its buildings: sea, land and mountain, then paths, plaza, plants and
 * the shore. The paths are one table of segments, used both to draw them and to keep plants off
 * them. Planting goes by these plans and not by the objects already placed, so something put
 * elsewhere has to be made known to IsFree, or a tree may grow through it.
 */
#include <algorithm>

#include "content/art/hotel/Vehicles.h"
#include "content/art/island/Landmarks.h"
#include "content/art/island/Terrain.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/scenes/island/IslandPlan.h"
#include "content/scenes/shared/Area.h"
#include "engine/scene/Object.h"
#include "engine/timing/Random.h"

namespace content::islandscene {
namespace {

using namespace palette;
using engine::Object;
using garden::TreeStyle;
using terrain::kBeachLevel;

constexpr Vec3 kMountain{-1, 0, -22};
constexpr Vec3 kPier{3.4f, kBeachLevel, 23.5f};
// The steps share the pier's x, so the two stay in line when the pier is moved.
constexpr Vec3 kSteps{kPier.x, kBeachLevel, 17.5f};
constexpr float kPlazaRadius = 3.1f;
constexpr float kPathWidth = 1.7f;

struct Path {
    Vec3 from;
    Vec3 to;

    // Finds the nearest point on the segment, not on the endless line through it. For a path from
    // x = 0 to 10 and a point at x = 12, the share is 120 / 100 = 1.2, clamped to 1, and the
    // distance is 2. A path must have some length, or this divides by zero.
    float DistanceTo(Vec3 point) const {
        const Vec3 run = to - from;
        return engine::Distance(point, from + run * engine::Clamp01(glm::dot(point - from, run) / glm::dot(run, run)));
    }
};

constexpr Vec3 kCrossroads{1.2f, 0, 8.2f};
// Where one path goes on from another, the shared point is written in both, so move it in both.
constexpr std::array<Path, 7> kPaths{{
    {kHotel, {kHotel.x, 0, -6}},
    {{kHotel.x, 0, -6}, kPlaza},
    {kPlaza, kCrossroads},
    {kCrossroads, {kRestaurant.x, 0, 7.4f}},
    {{1.7f, 0, 12.6f}, {kPool.x + 4, 0, 12.6f}},
    {kCrossroads, {1.8f, 0, 13}},
    {{1.8f, 0, 13}, {kPier.x, 0, kSteps.z - 0.9f}},
}};

Model Paths() {
    ModelBuilder paths;
    // The first pass lays a wooden border 1.01 to either side of the middle, and the second lays
    // cream 0.85 to either side, slightly higher. Finishing the border for all paths first keeps
    // it from cutting across the cream where paths meet.
    for (const auto& [height, margin, color] : {std::tuple(0.02f, 0.16f, kPaleWood), std::tuple(0.04f, 0.0f, kCream)}) {
        const Vec3 up = engine::kUp * height;
        const float half = kPathWidth / 2 + margin;
        for (const Path& path : kPaths) {
            const Vec3 run = path.to - path.from;
            // The strip is centred halfway along and turned from +z toward the run: a path along
            // +x turns by 90 degrees, one along +z by 0.
            paths.Quad(path.from + run / 2.0f + up, {2 * half, glm::length(run)}, color)
                .Turn(0, glm::degrees(std::atan2(run.x, run.z)), 0);
            // The disc rounds off the end and fills the notch where the next path sets off at an
            // angle.
            paths.Disc(path.to + up, half, color);
        }
        paths.Disc(kPlaza + up, kPlazaRadius + margin, color);
    }
    return paths.Build();
}

// The plots reach further toward +z, in front of the buildings, while the mountain's is even. A
// path keeps points 1.7 from its middle, which is 0.85 beyond its edge.
bool IsFree(Vec3 point) {
    const auto around = [](Vec3 middle, Vec2 behind, Vec2 before) {
        return Area{Vec2(middle.x, middle.z) - behind, Vec2(middle.x, middle.z) + before};
    };
    const Area plots[] = {around(kHotel, {6, 5}, {6, 6}), around(kRestaurant, {4.8f, 4}, {4.8f, 6.5f}),
                          around(kPool, {5.2f, 4.2f}, {5.2f, 6.5f}), around(kMountain, {8, 5}, {8, 5})};
    return engine::Distance(point, kPlaza) > kPlazaRadius + 1 &&
           std::ranges::none_of(plots, [&](const Area& plot) { return plot.Holds(point); }) &&
           std::ranges::none_of(kPaths, [&](const Path& path) { return path.DistanceTo(point) < kPathWidth; });
}

/// Pines toward the mountain, palms toward the beach, and flowers wherever a tree would not fit.
void Plant(Object& island) {
    using enum TreeStyle;
    // A kind listed twice is twice as likely, so two trees in three on the hill are pines.
    const std::array hill{garden::Tree(Pine), garden::Tree(Pine), garden::Tree(Round)};
    const std::array dale{garden::Tree(Round), garden::Tree(Blossom), garden::Tree(Fruit), garden::Bush(kPink)};
    const std::array shore{garden::Tree(Palm), garden::Tree(Palm), garden::Bush(kYellow)};
    const std::array flowers{garden::Tuft(kWhite), garden::Tuft(kPink), garden::Tuft(kYellow)};

    // The fixed seed grows the same garden on each build. An added or removed draw changes
    // everything planted after it.
    engine::RandomStream dice(5);
    constexpr float kPitch = 2.1f;
    for (int column = -7; column <= 7; ++column) {
        for (int row = -14; row <= 10; ++row) {
            // Points are 2.1 apart and move by at most 0.6, so neighbours in a row or column stay
            // at least 0.9 apart. The shift is drawn before the test, because it is the shifted
            // point that must be free.
            const Vec3 at = Vec3(column, 0, row) * kPitch + Vec3(dice.Range(-0.6f, 0.6f), 0, dice.Range(-0.6f, 0.6f));
            if (terrain::DistanceInland(at) < 0.8f || !IsFree(at)) continue;
            if (dice.Value() < 0.3f) {
                Place(island, dice.Pick(flowers), at).SetLocalScale(2);
                continue;
            }
            // The bands follow the shifted z: hill below -11, dale from there to 8, and shore
            // beyond.
            const Model& tree = at.z < -11 ? dice.Pick(hill) : at.z < 8 ? dice.Pick(dale) : dice.Pick(shore);
            Place(island, tree, at, dice.Range(-90.0f, 90.0f)).SetLocalScale(dice.Range(0.85f, 1.2f));
        }
    }
}

void FurnishShore(Object& island) {
    const auto onBeach = [](float x, float z) { return Vec3(x, kBeachLevel, z); };
    // The beach lies below the paths, and the steps are as high as that drop, so they follow a
    // change of kBeachLevel.
    Place(island, landmarks::Steps(-kBeachLevel), kSteps);
    Place(island, landmarks::Pier(), kPier);
    Place(island, landmarks::Lighthouse(), terrain::kLighthouseRock);
    for (const auto& [place, color] : {std::pair(onBeach(-1, 21.2f), kRed), std::pair(onBeach(-4.6f, 22), kPurple),
                                       std::pair(onBeach(7.4f, 19.6f), kTeal)}) {
        Place(island, landmarks::Sunshade(color), place);
    }
    const Model palm = garden::Tree(TreeStyle::Palm);
    for (const Vec3& place : {onBeach(-8.6f, 20.6f), onBeach(10, 16.8f), terrain::kPalmBank + Vec3(0.5f, 0, 0),
                              terrain::kPalmBank + Vec3(-0.7f, 0, 0.5f)}) {
        // The turn comes from the position, which varies the palms without using the dice: x = 10
        // gives 500 degrees, the same as 140.
        Place(island, palm, place, 50 * place.x).SetLocalScale(1.3f);
    }
    const Model rock = garden::Rock();
    for (const Vec2& place : {Vec2(13.6f, -6), Vec2(12.4f, -19), Vec2(-13.2f, 4.5f), Vec2(-12.5f, -22), Vec2(9, 24)}) {
        // These are pairs of x and z, so place.y is the z on the map and the height is the sea's.
        Place(island, rock, {place.x, terrain::kSeaLevel, place.y}, 20 * place.y).SetLocalScale(2.6f);
    }
}

}  // namespace

void BuildCountryside(Object& island) {
    Place(island, terrain::Sea(), {});
    Place(island, terrain::Land(), {});
    Place(island, terrain::Mountain(), kMountain);
    Place(island, Paths(), {});
    Place(island, garden::Fountain(), kPlaza).SetLocalScale(1.2f);
    for (const float side : kSides) {
        // The beds reach 3.6 + 1.4 = 5 to either side of the hotel, inside the 6 that its plot
        // keeps free of plants. The taxi's spot is within that plot too.
        Place(island, garden::FlowerBed({2.8f, 0.9f}, side < 0 ? kPink : kYellow), kHotel + Vec3(side * 3.6f, 0, 0.6f));
    }
    Place(island, vehicles::Car(vehicles::CarStyle::Taxi, kYellow), kHotel + Vec3(4.2f, 0, 2.4f), -80);
    Plant(island);
    FurnishShore(island);
}

}  // namespace content::islandscene
