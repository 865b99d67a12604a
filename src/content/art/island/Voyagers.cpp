/*
 * Builds the craft and animals that move round the island, each as a separate model from its own
 * ModelBuilder. The two boats share AddHull, which sets the deck height from the hull's radii,
 * while their cabins, masts and sails use fixed heights that have to suit that deck.
 */
#include "content/art/island/Voyagers.h"

namespace content::voyagers {
namespace {

using namespace palette;

void AddHull(ModelBuilder& boat, Vec3 radii, Color color) {
    // The dome hangs from the deck, so 0.55 of its depth is above y = 0 and 0.45 below. The
    // sailboat's 0.9 puts the deck at 0.495 and the keel at -0.405.
    const Vec3 deck{0, radii.y * 0.55f, 0};
    boat.Dome(deck, radii, color).Turn(180, 0, 0);
    // Stretching z by radii.z / radii.x turns the round disc into the hull's oval, 4% larger as a
    // rim. The planks below are smaller but 0.04 thicker, so they rise 0.02 above it.
    boat.Cylinder(deck, radii.x, 0.14f, kWhite).Stretch({1.04f, 1, 1.04f * radii.z / radii.x});
    boat.Cylinder(deck, radii.x, 0.18f, kPaleWood).Stretch({0.8f, 1, 0.86f * radii.z / radii.x});
}

}  // namespace

Model Sailboat(Color sail) {
    ModelBuilder boat;
    AddHull(boat, {0.8f, 0.9f, 1.8f}, sail.Darker(0.15f));
    boat.Cylinder({0, 2, 0.2f}, 0.06f, 3.2f, kDarkWood);
    boat.Prism({0, 2.2f, -0.55f}, {1.7f, 2.7f, 0.07f}, Lit(kWhite)).Turn(0, 70, 0);
    boat.Prism({0, 1.8f, 0.9f}, {1.2f, 1.9f, 0.07f}, Lit(sail)).Turn(0, 70, 0);
    return boat.Build();
}

Model Ferry() {
    ModelBuilder boat;
    AddHull(boat, {1.3f, 1.2f, 2.9f}, kNavy);
    boat.Box({0, 1.2f, -0.3f}, {1.6f, 1, 2.6f}, kWhite).Bevel(0.2f);
    boat.Box({0, 1.3f, -0.3f}, {1.64f, 0.36f, 2.64f}, Lit(kBlue)).Bevel(0.16f);
    boat.Box({0, 1.75f, -0.3f}, {1.8f, 0.14f, 2.8f}, kCoral).Bevel(0.07f);
    boat.Cylinder({0, 2.15f, -0.7f}, 0.34f, 0.8f, kYellow);
    boat.Cylinder({0, 2.55f, -0.7f}, 0.36f, 0.16f, kCharcoal);
    return boat.Build();
}

Model Dolphin() {
    const Color skin = kRoyal.Lighter(0.3f);
    ModelBuilder dolphin;
    dolphin.Ellipsoid({0, 0, 0}, {0.32f, 0.34f, 0.95f}, skin);
    dolphin.Capsule({0, -0.06f, 0.8f}, {0, -0.08f, 1.1f}, 0.1f, kSky);
    dolphin.Prism({0, 0.45f, -0.1f}, {0.5f, 0.4f, 0.08f}, skin).Turn(0, 90, 0);
    dolphin.Ellipsoid({0, 0, -1}, {0.45f, 0.06f, 0.18f}, skin);
    return dolphin.Build();
}

Model Gull() {
    ModelBuilder gull;
    gull.Ellipsoid({0, 0, 0}, {0.14f, 0.13f, 0.36f}, Lit(kWhite)).NoShadow();
    gull.Sphere({0, 0, 0.38f}, 0.06f, kOrange).NoShadow();
    for (const float side : kSides) {
        // The inner end reaches past the middle of the body, so the wing stays joined when it is
        // tilted.
        gull.Ellipsoid({side * 0.42f, 0.14f, 0}, {0.44f, 0.04f, 0.16f}, Lit(kWhite)).Turn(0, 0, side * 20).NoShadow();
    }
    return gull.Build();
}

Model Balloon() {
    constexpr int kGores = 4;
    ModelBuilder balloon;
    for (int gore = 0; gore < kGores; ++gore) {
        // Each ellipsoid is wider in x than in z and shows where it bulges furthest. Four of them,
        // 45 degrees apart, make eight panels; half a turn is enough because the shape repeats
        // after 180 degrees. kGores must be even for the colours to alternate all the way round.
        balloon.Ellipsoid({0, 3.2f, 0}, {1.75f, 1.85f, 1.45f}, gore % 2 ? kYellow : kRed)
            .Turn(0, 180.0f * float(gore) / kGores, 0);
    }
    balloon.Cylinder({0, 1.55f, 0}, 0.4f, 0.8f, kRed).Taper(2.6f);
    for (const float side : kSides) balloon.Rod({side * 0.3f, 0.4f, 0}, {side * 0.38f, 1.2f, 0}, 0.03f, kDarkWood);
    balloon.Box({0, 0.25f, 0}, {0.7f, 0.5f, 0.7f}, kWood).Bevel(0.1f);
    return balloon.Build();
}

}  // namespace content::voyagers
