/*
 * Builds the models for the money bag, the three rides and the slot machine. The skateboard and
 * scooter begin from a shared deck and add their wheels and fittings to the same builder, while
 * the hoverboard is shaped on its own. Nothing is kept between calls. Mirrored parts come from
 * loops over kSides, whose sign flips both the position and the angle.
 */
#include "content/art/hotel/Pickups.h"

#include "content/art/scenery/Valuables.h"

namespace content::pickups {
using namespace palette;

namespace {

// Puts the top of the deck exactly at kDeckHeight: the box is 0.07 thick and centred 0.035 below
// it. The grip floats 0.004 higher so that the two surfaces don't coincide. Returns the open
// builder, so the caller can go on adding parts before it builds.
ModelBuilder WithDeck(Vec2 size, Color color, Color grip) {
    ModelBuilder ride;
    ride.Box({0, kDeckHeight - 0.035f, 0}, {size.x, 0.07f, size.y}, color).Bevel(0.035f);
    ride.Quad({0, kDeckHeight + 0.004f, 0}, size * Vec2(0.3f, 0.85f), grip);
    return ride;
}

}  // namespace

Model MoneyBag() {
    const Color sack = Color::Hex(0xf2c078);
    ModelBuilder bag;
    bag.Ellipsoid({0, 0.36f, 0}, {0.42f, 0.38f, 0.38f}, sack);
    bag.Cylinder({0, 0.8f, 0}, 0.11f, 0.24f, sack).Taper(2.2f);
    bag.Torus({0, 0.72f, 0}, 0.14f, 0.045f, kRed);
    bag.Cylinder({0, 0.47f, 0.34f}, 0.19f, 0.07f, kCash).Turn(70, 0, 0);
    // The disc's axis is turned 70 degrees from upright and the star -20 from facing forward,
    // which is the same direction, so the star lies flat on the disc.
    bag.Star({0, 0.485f, 0.385f}, 0.13f, 0.04f, kWhite).Turn(-20, 0, 0);
    for (float side : kSides)
        bag.Add(valuables::CashBill(), {side * 0.08f, 0.98f, 0}, Vec3(0, side * 20, side * 65), Vec3(0.65f));
    return bag.Build();
}

Model Skateboard() {
    ModelBuilder board = WithDeck({0.46f, 0.95f}, kCoral, kYellow);
    for (float end : kSides) {
        // The sign makes both ends tilt upward, away from the deck.
        board.Ellipsoid({0, 0.19f, end * 0.5f}, {0.23f, 0.035f, 0.2f}, kCoral).Turn(-end * 18, 0, 0);
        for (float side : kSides)
            board.Cylinder({side * 0.22f, 0.075f, end * 0.32f}, 0.075f, 0.09f, kTeal).Turn(0, 0, 90);
    }
    return board.Build();
}

Model Scooter() {
    ModelBuilder scooter = WithDeck({0.4f, 0.9f}, kGreen, kWhite);
    for (float end : kSides) {
        // The centre height equals the radius, so the wheels touch the floor; turning about z lays
        // their axles along x.
        scooter.Cylinder({0, 0.14f, end * 0.55f}, 0.14f, 0.12f, kCharcoal).Turn(0, 0, 90);
        scooter.Dome({0, 0.17f, end * 0.55f}, {0.1f, 0.15f, 0.18f}, kGreen);
    }
    scooter.Rod({0, 0.2f, 0.55f}, {0, 0.86f, 0.42f}, 0.04f, kSilver);
    scooter.Capsule({-0.26f, 0.86f, 0.42f}, {0.26f, 0.86f, 0.42f}, 0.045f, kOrange);
    scooter.Sphere({0, 0.72f, 0.5f}, 0.07f, Surface::Glowing(kLampLight));
    return scooter.Build();
}

Model Hoverboard() {
    ModelBuilder board;
    // The top comes to 0.15 + 0.06 = 0.21, close to kDeckHeight but written out by hand, so it
    // won't follow if that constant changes.
    board.Ellipsoid({0, 0.15f, 0}, {0.36f, 0.06f, 0.72f}, kPurple);
    board.Ellipsoid({0, 0.175f, 0}, {0.12f, 0.04f, 0.6f}, kWhite);
    for (float side : kSides) {
        board.Torus({0, 0.07f, side * 0.33f}, 0.27f, 0.04f, Surface::Glowing(kGem));
        board.Capsule({side * 0.3f, 0.18f, -0.3f}, {side * 0.3f, 0.18f, -0.55f}, 0.08f, kSilver);
        board.Cone({side * 0.3f, 0.18f, -0.74f}, 0.07f, 0.26f, Surface::Glowing(kGem)).Turn(-90, 0, 0);
    }
    return board.Build();
}

Model SlotMachine(Color color) {
    ModelBuilder machine;
    machine.Shade({0, 0, 0}, {0.9f, 0.7f});
    machine.Box({0, 0.3f, 0}, {0.85f, 0.6f, 0.7f}, color.Darker(0.25f)).Bevel(0.06f);
    machine.Box({0, 0.95f, -0.1f}, {0.85f, 0.8f, 0.5f}, color).Bevel(0.12f);
    machine.Box({0, 0.98f, 0.14f}, {0.72f, 0.36f, 0.06f}, Surface::Glowing(kWhite));
    // Each pass fills one column: a star on the screen, a light on top and a button on the ledge.
    // The ledge is there because the lower box reaches z = 0.35 and the upper one only 0.15.
    for (float x : {-0.22f, 0.0f, 0.22f}) {
        machine.Star({x, 0.98f, 0.18f}, 0.1f, 0.04f, kOrange);
        machine.Sphere({x * 1.2f, 1.38f, -0.05f}, 0.075f, Surface::Glowing(kYellow));
        machine.Dome({x, 0.6f, 0.25f}, {0.07f, 0.05f, 0.07f}, kGold);
    }
    machine.Rod({-0.46f, 0.75f, 0}, {-0.52f, 1.2f, 0.08f}, 0.025f, kSilver);
    machine.Sphere({-0.52f, 1.23f, 0.08f}, 0.075f, kRed);
    return machine.Build();
}

}  // namespace content::pickups
