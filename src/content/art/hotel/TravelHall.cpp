/*
 * Models the fittings of the travel hall from boxes, spheres and rings, each function filling a
 * ModelBuilder of its own and returning what it builds. The door and the gate stretch to the width
 * they are given, while the cabin follows kCabinSize and the globe is fixed.
 */
#include "content/art/hotel/TravelHall.h"

#include "content/art/scenery/Garden.h"

namespace content::travelhall {
namespace {

using namespace palette;

// Sets the side walls and their rails only; the back wall, posts and lamps have heights of their
// own.
constexpr float kCabinHeight = 1.35f;

}  // namespace

Model LiftCabin() {
    const Vec2 half = kCabinSize / 2.0f;
    ModelBuilder cabin;
    cabin.Box({0, 0, 0}, {kCabinSize.x, 0.08f, kCabinSize.y + 0.2f}, kGold).NoShadow();
    // The floor slab is centred on y = 0, so its top is at 0.04 and the pattern lies just above
    // it.
    cabin.Quad({0, 0.045f, 0}, kCabinSize - 0.2f, Surface::Diamonds(kRoyal.Lighter(0.55f), kWhite, 0.3f));
    cabin.Box({0, 0.75f, -half.y}, {kCabinSize.x, 1.5f, 0.16f}, kRoyal);
    cabin.Box({0, 0.85f, -half.y + 0.07f}, {1.3f, 0.8f, 0.06f}, Lit(kSky));
    cabin.Capsule({-0.8f, 0.42f, -half.y + 0.16f}, {0.8f, 0.42f, -half.y + 0.16f}, 0.035f, kGold);
    for (const float side : kSides) {
        const float x = side * half.x;
        cabin.Box({x, kCabinHeight / 2, 0}, {0.18f, kCabinHeight, kCabinSize.y}, kRoyal);
        cabin.Box({x, kCabinHeight, 0}, {0.26f, 0.1f, kCabinSize.y}, kGold);
        cabin.Box({x, 0.72f, half.y}, {0.32f, 1.44f, 0.32f}, kGold).Bevel(0.07f);
        cabin.Sphere({x, 1.56f, half.y}, 0.15f, Surface::Glowing(kLampLight));
        // The sign stands just proud of the post's face at 1.06. The red one is turned upside
        // down.
        cabin.Prism({x, 0.85f, half.y + 0.17f}, {0.18f, 0.16f, 0.03f}, Lit(side > 0 ? kGreen : kRed))
            .Turn(0, 0, side > 0 ? 0 : 180);
    }
    return cabin.Build();
}

Model LiftDoor(float width) {
    constexpr float kHeight = 1.15f;
    ModelBuilder door;
    // The leaf stops 0.01 short at either end. The window below is 0.3 narrower than `width`,
    // which must therefore be larger than that.
    door.Box({width / 2, kHeight / 2, 0}, {width - 0.02f, kHeight, 0.08f}, kSilver);
    door.Box({width / 2, 0.7f, 0}, {width - 0.3f, 0.6f, 0.1f}, Lit(kSky));
    door.Box({width / 2, 0.2f, 0}, {width - 0.3f, 0.08f, 0.1f}, kGold);
    return door.Build();
}

Model PoolGate(float width) {
    constexpr int kBalloons = 9;
    const float half = width / 2;
    ModelBuilder gate;
    gate.Add(garden::Fence(width - 0.5f, kSky));
    for (const float side : kSides) {
        gate.Box({side * half, 0.6f, 0}, {0.42f, 1.2f, 0.42f}, Surface::Checker(kBlue, kWhite, 0.14f));
    }
    for (int i = 0; i < kBalloons; ++i) {
        // Dividing by one less than the count puts a balloon over each post: the angle runs from 0
        // to 180 degrees, and the fifth balloon is the highest, at 2.15.
        const float angle = engine::kPi * float(i) / (kBalloons - 1);
        gate.Sphere({half * std::cos(angle), 1.35f + 0.8f * std::sin(angle), 0}, 0.22f, i % 2 ? kWhite : kBlue);
    }
    return gate.Build();
}

Model Globe() {
    constexpr Vec3 kMiddle{0, 0.85f, 0};
    ModelBuilder globe;
    globe.Shade({0, 0, 0}, {0.4f, 0.4f});
    globe.Cylinder({0, 0.2f, 0}, 0.26f, 0.4f, kDarkWood).Taper(0.3f);
    globe.Sphere(kMiddle, 0.38f, kBlue);
    globe.Torus(kMiddle, 0.44f, 0.03f, kGold).Turn(90, 25, 0);
    // Each land is a smaller ball whose far side breaks the surface: the first lies 0.22 from the
    // middle and reaches 0.415, beyond the sea's 0.38.
    for (const Vec3& land : {Vec3(0.12f, 0.14f, 0.12f), Vec3(-0.15f, 0, 0.16f), Vec3(-0.1f, 0.19f, -0.08f)}) {
        globe.Sphere(kMiddle + land, 0.195f, kLightLeaf);
    }
    return globe.Build();
}

}  // namespace content::travelhall
