/*
 * Walks a grid over the land and, at each step, may plant one large thing near the grid point and
 * one small thing beside it. Both tests use the same check against the taken areas, with a wider
 * margin for the large plants.
 */
#include "content/scenes/shared/Parkland.h"

#include <algorithm>

#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "engine/timing/Random.h"

namespace content {
using namespace palette;

void PlantParkland(engine::Object& parent, const Area& land, std::span<const Area> taken) {
    using enum garden::TreeStyle;
    const std::array large{garden::Tree(Round), garden::Tree(Blossom), garden::Tree(Fruit), garden::Tree(Round),
                           garden::Tree(Pine),  garden::Bush(),        garden::Bush(kPink)};
    const std::array small{garden::Tuft(kWhite), garden::Tuft(kPink), garden::Tuft(kYellow), garden::Rock()};
    const auto isLawn = [&](Vec3 at, float margin) {
        return std::ranges::none_of(taken, [&](const Area& area) { return area.Holds(at, margin); });
    };

    // The seed is fixed, but a plant is picked only where its spot is free, so a change to `taken`
    // also shifts the draws for everything planted after it.
    engine::RandomStream dice(11);
    constexpr float kPitch = 3.1f;
    for (float x = land.min.x; x <= land.max.x; x += kPitch) {
        for (float z = land.min.y; z <= land.max.y; z += kPitch) {
            // A shift of at most 0.7 each way on a pitch of 3.1 keeps neighbours in a row at least
            // 1.7 apart.
            const Vec3 at{x + dice.Range(-0.7f, 0.7f), 0, z + dice.Range(-0.7f, 0.7f)};
            if (dice.Value() < 0.75f && isLawn(at, 1.3f))
                Place(parent, dice.Pick(large), at, dice.Range(-40.0f, 40.0f));
            // Nearly half a pitch along both axes, so the small thing stands in the gap, even
            // where no tree was planted.
            const Vec3 between = at + Vec3(1.5f, 0, 1.3f);
            if (isLawn(between, 0.5f)) Place(parent, dice.Pick(small), between);
        }
    }
}

}  // namespace content
