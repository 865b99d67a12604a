/*
 * Builds the pool, the pond and what floats, swims or stands around them. Each function composes
 * its model from solids in a builder of its own, with shared helpers for eyes and ladders. The
 * pool is sunk below y = 0, while the pond is a shallow basin above it, ringed with stones.
 * See-through water is laid over an opaque floor in both. Fish come as a body and a tail, so that
 * the two can move separately.
 */
#include "content/art/pool/Waters.h"

#include "content/art/pool/Colors.h"
#include "content/art/pool/Seaside.h"

namespace content::resort {
using namespace palette;

namespace {

// `eye` is the one on the +x side; the other mirrors it.
void AddEyes(ModelBuilder& animal, Vec3 eye, float radius) {
    for (float side : kSides) animal.Sphere({side * eye.x, eye.y, eye.z}, radius, kInk).NoShadow();
}

// `edge` is a point on the pool's rim and `side` the direction away from the water, 1 or -1. Each
// rail starts on the deck, arches over the rim and ends 0.6 below it on the water's side.
void AddLadder(ModelBuilder& pool, Vec3 edge, float side) {
    for (float z : {-0.22f, 0.22f}) {
        const std::array<Vec3, 4> bends{
            {{side * 0.25f, 0, z}, {side * 0.2f, 0.5f, z}, {-side * 0.12f, 0.5f, z}, {-side * 0.2f, -0.6f, z}}};
        for (std::size_t i = 1; i < bends.size(); ++i)
            pool.Capsule(edge + bends[i - 1], edge + bends[i], 0.04f, kWhite);
    }
    for (float y : {0.1f, -0.2f}) pool.Box(edge + Vec3(-side * 0.17f, y, 0), {0.12f, 0.04f, 0.44f}, kSilver).Bevel(0);
}

}  // namespace

Model SwimmingPool(Vec2 size, int lanes) {
    constexpr float kDepth = 0.85f;
    const Surface tiles = Bright(Surface::Checker(Color::Hex(0x86e3f5), Color::Hex(0x74d6f2), 0.5f));
    const Vec2 half = size / 2.0f;
    ModelBuilder pool;
    pool.Quad({0, -kDepth, 0}, size, tiles);
    for (int lane = 0; lane < lanes; ++lane) {
        // Puts each line in the middle of its lane: a pool 6 wide with 3 lanes has them at -2, 0
        // and 2. With no lanes the loop never runs, so nothing is divided by zero.
        const float x = size.x * ((float(lane) + 0.5f) / float(lanes) - 0.5f);
        // Raised 0.01 so that it does not flicker against the tiles. The shift of -0.4 leaves 0.7
        // free at the -z end and 1.5 at the other, and the pool must be longer than 2.2 for a line
        // to remain.
        pool.Quad({x, 0.01f - kDepth, -0.4f}, {0.16f, size.y - 2.2f}, Lit(kRoyal.Lighter(0.15f)));
    }
    pool.Quad({0, kWaterLevel, 0}, size,
              Bright(Surface::Water(Color::Hex(0x1fb4f0, 0.6f), Color::Hex(0xe8ffff, 0.85f))))
        .NoShadow();

    const Surface wall = Bright(Surface::Tiles(kBlue, kSky, 0.28f));
    for (float side : kSides) {
        // Holds the middle of two walls at once: x for the one across the x axis, y for the one
        // across z.
        const Vec2 rim = side * (half + kCopingWidth / 2);
        pool.Box({rim.x, -kDepth / 2 - 0.03f, 0}, {kCopingWidth, kDepth, size.y}, wall).Bevel(0).NoShadow();
        pool.Box({0, -kDepth / 2 - 0.03f, rim.y}, {size.x, kDepth, kCopingWidth}, wall).Bevel(0).NoShadow();
        // The wall's top is at -0.03 and the coping reaches down to -0.05, so the seam is covered.
        // Both pairs of copings run the full length, corners included, and overlap there.
        pool.Box({rim.x, 0.02f, 0}, {kCopingWidth + 0.06f, 0.14f, size.y + 2 * kCopingWidth}, Lit(kWhite, 0.3f))
            .Bevel(0.06f);
        pool.Box({0, 0.02f, rim.y}, {size.x + 2 * kCopingWidth, 0.14f, kCopingWidth + 0.06f}, Lit(kWhite, 0.3f))
            .Bevel(0.06f);
        AddLadder(pool, {side * half.x, 0, half.y - 1.9f}, side);
    }
    return pool.Build();
}

Model LaneMat(Color color) {
    ModelBuilder mat;
    mat.Box({0, 0, 0}, {0.72f, 0.06f, 0.62f}, color).Bevel(0.03f).NoShadow();
    // A prism stands upright when built; the quarter turn lays it flat as an arrow toward +z, just
    // proud of the mat's top at 0.03.
    mat.Prism({0, 0.035f, 0}, {0.34f, 0.26f, 0.01f}, Lit(kWhite)).Turn(90, 0, 0).NoShadow();
    return mat.Build();
}

Model FlamingoRing() {
    const Surface pink = Lit(kPink.Lighter(0.15f), 0.3f);
    ModelBuilder ring;
    // The tube reaches 0.09 below the origin, as the duck's body does, so both sit a little way
    // into the water when placed at its surface.
    ring.Torus({0, 0.06f, 0}, 0.4f, 0.15f, pink);
    ring.Capsule({0, 0.1f, 0.45f}, {0, 0.42f, 0.6f}, 0.09f, pink);
    ring.Capsule({0, 0.42f, 0.6f}, {0, 0.72f, 0.56f}, 0.075f, pink);
    ring.Sphere({0, 0.78f, 0.62f}, 0.14f, pink);
    ring.Cone({0, 0.72f, 0.82f}, 0.07f, 0.22f, kInk).Turn(115, 0, 0);
    AddEyes(ring, {0.1f, 0.84f, 0.69f}, 0.03f);
    for (float side : kSides) ring.Ellipsoid({side * 0.47f, 0.2f, -0.08f}, {0.07f, 0.12f, 0.26f}, kRose).Turn(15, 0, 0);
    ring.Cone({0, 0.22f, -0.58f}, 0.12f, 0.28f, kRose).Turn(-55, 0, 0);
    return ring.Build();
}

Model RubberDuck() {
    ModelBuilder duck;
    duck.Ellipsoid({0, 0.08f, 0}, {0.23f, 0.17f, 0.29f}, Lit(kYellow, 0.3f));
    duck.Sphere({0, 0.33f, 0.14f}, 0.16f, Lit(kYellow, 0.3f));
    duck.Ellipsoid({0, 0.31f, 0.31f}, {0.09f, 0.035f, 0.09f}, kCoral);
    duck.Cone({0, 0.2f, -0.28f}, 0.09f, 0.18f, kYellow).Turn(-45, 0, 0);
    AddEyes(duck, {0.08f, 0.4f, 0.26f}, 0.026f);
    return duck.Build();
}

Model DolphinSpout() {
    const Surface skin = Lit(kBlue, 0.3f);
    ModelBuilder dolphin;
    dolphin.Cylinder({0, 0.14f, 0}, 0.4f, 0.3f, kWhite).Bevel(0.08f);
    dolphin.Ellipsoid({0, 0.52f, -0.08f}, {0.15f, 0.34f, 0.15f}, skin).Turn(15, 0, 0);
    dolphin.Ellipsoid({0, 0.84f, 0.17f}, {0.21f, 0.4f, 0.21f}, skin).Turn(58, 0, 0);
    // The snout has to end at `kDolphinSpout`, the point known outside this model. If the body is
    // moved, the constant must move with it.
    dolphin.Capsule({0, 0.95f, 0.4f}, kDolphinSpout, 0.07f, kSky);
    dolphin.Cone({0, 1.04f, -0.04f}, 0.11f, 0.26f, skin).Turn(-40, 0, 0).Stretch({0.4f, 1, 1});
    for (float side : kSides) {
        dolphin.Ellipsoid({side * 0.26f, 0.74f, 0.18f}, {0.17f, 0.035f, 0.09f}, skin).Turn(0, 0, -side * 30);
        dolphin.Ellipsoid({side * 0.14f, 0.33f, -0.2f}, {0.18f, 0.04f, 0.1f}, skin).Turn(0, side * 30, 0);
    }
    AddEyes(dolphin, {0.13f, 1.05f, 0.36f}, 0.03f);
    return dolphin.Build();
}

Model LifeguardChair() {
    constexpr float kSeat = kLifeguardSeatHeight;
    ModelBuilder chair;
    for (float x : kSides) {
        for (float z : kSides) chair.Rod({x * 0.45f, 0, z * 0.42f}, {x * 0.32f, kSeat, z * 0.26f}, 0.05f, kWhite);
    }
    // The legs lean inward as they rise, so the higher rung is set further back: z is 0.378 for
    // the lower and 0.329 for the upper.
    for (float y : {0.3f, 0.65f}) chair.Box({0, y, 0.42f - y * 0.14f}, {0.82f, 0.07f, 0.1f}, kRed);
    chair.Box({0, kSeat - 0.05f, 0}, {0.8f, 0.1f, 0.66f}, kRed);
    chair.Box({0, kSeat + 0.25f, -0.32f}, {0.8f, 0.55f, 0.08f}, kWhite);
    chair.Add(LifeRing(), {0.5f, 0.6f, 0}, Vec3(0, 0, 96));
    chair.Shade({0, 0, 0}, {0.8f, 0.8f}, 0.3f, 0.6f);
    return chair.Build();
}

Model FishPond(float radius) {
    ModelBuilder pond;
    pond.Disc({0, 0.02f, 0}, radius, Bright(Surface::Dots(kTeal, kTeal.Lighter(0.15f), 0.5f)));
    pond.Disc({0, kPondWaterLevel, 0}, radius,
              Bright(Surface::Water(kWater.WithAlpha(0.25f), kWhite.WithAlpha(0.5f), 0.7f)))
        .NoShadow();
    // Ten stones per unit of radius puts them about 0.63 apart, a little less than their length of
    // 0.68, so they overlap. A radius of 2 gives 20 stones, 18 degrees apart.
    const int stones = int(radius * 10);
    for (int i = 0; i < stones; ++i) {
        const float yaw = 360.0f * float(i) / float(stones);
        // Every third stone is taller, and the turns of -7, 0 and 7 degrees roughen the ring.
        // Colours alternate, so an odd count, such as 25, puts two of the same colour side by side
        // where the ring closes.
        pond.Box(Around(yaw, radius, 0.13f), {0.68f, i % 3 ? 0.34f : 0.44f, 0.42f}, i % 2 ? kStone : kPavement)
            .Bevel(0.15f)
            .Turn(0, yaw + float(i % 3 - 1) * 7, 0);
    }
    for (float yaw : {30.0f, 140.0f, 165.0f, 270.0f}) {
        // A pad's outer edge stays 0.3 from the rim, clear of the stones, which reach 0.21 inward.
        const Vec3 pad = Around(yaw, radius - 0.55f, kPondWaterLevel + 0.02f);
        pond.Cylinder(pad, 0.25f, 0.02f, kLightLeaf).Bevel(0).NoShadow();
        // The pad at 165 has no flower. The comparison is exact because the value comes straight
        // from the list above.
        if (yaw != 165) pond.Star(pad + Vec3(0, 0.06f, 0), 0.16f, 0.14f, Lit(kBlossom)).Turn(-90, yaw, 0).NoShadow();
    }
    return pond.Build();
}

Model FishBody(Color color, Color patches) {
    ModelBuilder fish;
    fish.Ellipsoid({0, 0, 0}, {0.12f, 0.08f, 0.27f}, Lit(color)).NoShadow();
    // Slightly larger than the body only at the back, 0.09 against 0.08, so the patch shows there
    // and stays hidden inside elsewhere.
    fish.Ellipsoid({0.015f, 0.03f, -0.02f}, {0.095f, 0.06f, 0.1f}, Lit(patches)).NoShadow();
    for (float side : kSides)
        fish.Ellipsoid({side * 0.14f, 0, 0.04f}, {0.09f, 0.015f, 0.045f}, Lit(color)).Turn(0, side * 35, 0).NoShadow();
    AddEyes(fish, {0.06f, 0.045f, 0.18f}, 0.022f);
    return fish.Build();
}

Model FishTail(Color color) {
    ModelBuilder tail;
    // Lies almost wholly behind the origin, from 0.02 to -0.22, and widens toward the rear, so
    // turning the model swings the tail from its root.
    tail.Prism({0, 0, -0.1f}, {0.26f, 0.24f, 0.03f}, Lit(color)).Turn(90, 0, 0).NoShadow();
    return tail.Build();
}

}  // namespace content::resort
