/*
 * Assembles the bar's furniture from simple solids. Each function fills its own `ModelBuilder` and
 * returns what it builds, so nothing is shared between calls. `Barrel` is the common body of the
 * tower stand, the cask and the return tub, and `Bottle` stocks the shelves of `BackBar`.
 */
#include "content/art/restaurant/Taproom.h"

namespace content::taproom {
using namespace palette;

namespace {

constexpr float kCounterHeight = 0.84f;
constexpr Color kPanelling = Color::Hex(0x178f9c);

// Two tapered halves meet at full radius in the middle. With a radius of 0.5 the ends are 0.42:
// the lower half widens by 1 / 0.84 and the upper narrows by 0.84. Neither is bevelled, which
// would cut a groove where they join.
Model Barrel(float radius, float height, Color hoops) {
    ModelBuilder barrel;
    const float end = radius * 0.84f;
    barrel.Cylinder({0, height * 0.25f, 0}, end, height / 2, kWood).Taper(radius / end).Bevel(0);
    barrel.Cylinder({0, height * 0.75f, 0}, radius, height / 2, kWood).Taper(end / radius).Bevel(0);
    // At these heights the wood is about 0.92 of the radius wide, so hoops at 0.95 stand just
    // clear of it.
    for (float share : {0.24f, 0.76f}) barrel.Cylinder({0, height * share, 0}, radius * 0.95f, 0.07f, hoops).Bevel(0);
    barrel.Torus({0, height, 0}, end - 0.02f, 0.04f, kDarkWood);
    return barrel.Build();
}

}  // namespace

Model Counter(float length) {
    ModelBuilder counter;
    counter.Shade({0, 0, 0}, {length, kCounterDepth});
    counter.Box({0, 0.38f, 0}, {length - 0.16f, 0.76f, kCounterDepth - 0.2f}, kPanelling).Bevel(0.12f);
    counter.Box({0, 0.06f, 0}, {length - 0.08f, 0.12f, kCounterDepth - 0.12f}, kGold).Bevel(0.06f);
    counter.Box({0, kCounterHeight - 0.06f, 0}, {length, 0.12f, kCounterDepth}, kDarkWood).Bevel(0.06f);
    counter.Quad({0, kCounterHeight + 0.005f, 0}, {length - 0.24f, kCounterDepth - 0.24f},
                 Surface::Diamonds(kPanelling, kTeal, 0.33f));
    for (float side : kSides) {
        counter.Star({side * (length / 2 - 0.06f), 0.42f, 0}, 0.2f, 0.08f, kGold).Turn(0, 90, 0);
        const Vec3 bowl{side * length / 4, kCounterHeight, 0};
        counter.Cylinder(bowl + Vec3(0, 0.05f, 0), 0.1f, 0.1f, kWhite).Taper(1.6f).Bevel(0.02f);
        counter.Dome(bowl + Vec3(0, 0.1f, 0), {0.13f, 0.08f, 0.13f}, side < 0 ? kLime : kBrass);
    }
    counter.Cylinder({0, kCounterHeight + 0.09f, 0}, 0.09f, 0.18f, Surface::Glowing(kLampLight));
    return counter.Build();
}

Model BackBar(float length) {
    constexpr std::array kGlass{kGreen, kPink, kBrass, kBlue, kPurple, kCoral, kLime};
    ModelBuilder shelves;
    shelves.Shade({0, 0, 0}, {length, 0.7f});
    std::size_t next = 0;
    for (float tier : {0.0f, 1.0f}) {
        const float top = 0.5f + 0.4f * tier;
        const float z = 0.18f - 0.36f * tier;
        shelves.Box({0, top / 2, z}, {length, top, 0.36f}, tier == 0 ? kWood : kDarkWood);
        // The rear row starts 0.25 further along, half a step, so its bottles show through the
        // gaps of the front row. At length 2.8 each row holds five.
        for (float x = 0.3f + 0.25f * tier - length / 2; x < length / 2 - 0.2f; x += 0.5f)
            shelves.Add(Bottle(kGlass[next++ % kGlass.size()]), {x, top + 0.3f, z});
    }
    return shelves.Build();
}

Model TowerStand() {
    ModelBuilder stand;
    stand.Shade({0, 0, 0}, {0.8f, 0.8f});
    stand.Add(Barrel(0.5f, kStandHeight, kGold));
    stand.Disc({0, kStandHeight + 0.005f, 0}, 0.38f, kPaleWood);
    return stand.Build();
}

Model Cask(Color color) {
    ModelBuilder cask;
    cask.Shade({0, 0, 0}, {1.1f, 1.1f});
    for (float side : kSides) cask.Box({0, 0.14f, side * 0.32f}, {1.1f, 0.28f, 0.16f}, kDarkWood);
    // The quarter turn lays the barrel's height along z, so starting at -0.55 its 1.05 ends at
    // 0.5, where the painted head sits.
    cask.Add(Barrel(0.64f, 1.05f, kSlate), {0, 0.8f, -0.55f}, Vec3(90, 0, 0));
    cask.Cylinder({0, 0.8f, 0.5f}, 0.48f, 0.04f, Lit(color, 0.3f)).Bevel(0).Turn(90, 0, 0);
    cask.Star({0, 0.92f, 0.53f}, 0.22f, 0.08f, kCream);
    cask.Capsule({0, 0.55f, 0.5f}, {0, 0.5f, 0.68f}, 0.055f, kGold);
    return cask.Build();
}

Model ReturnTub() {
    ModelBuilder tub;
    tub.Shade({0, 0, 0}, {0.8f, 0.8f});
    tub.Add(Barrel(0.5f, 0.7f, kRed));
    tub.Disc({0, 0.705f, 0}, 0.38f, kInk);
    // Starts at 0.55, below the dark disc at 0.705, so that it seems to stick out of an open tub.
    tub.Rod({0.08f, 0.55f, 0}, {0.18f, 0.98f, -0.08f}, 0.17f, kSky);
    return tub.Build();
}

Model Bottle(Color glass) {
    ModelBuilder bottle;
    // The body reaches down to -0.3, which is why `BackBar` lifts each bottle by 0.3 above its
    // shelf.
    bottle.Cylinder({0, -0.17f, 0}, 0.085f, 0.26f, Lit(glass, 0.35f));
    bottle.Cylinder({0, 0.02f, 0}, 0.035f, 0.16f, Lit(glass.Lighter(0.4f), 0.35f)).Bevel(0);
    return bottle.Build();
}

}  // namespace content::taproom
