/*
 * Builds the washroom and store furniture out of simple solids, as still models with no behaviour
 * of their own. Every function fills a local ModelBuilder and returns what it builds, so calls
 * share no state and may come in any order. Models nest through Add: the shelf repeats one paper
 * roll, and the cart takes a mop from the props. Many details are thin pieces set just proud of a
 * larger solid, so whoever moves or resizes the solid must move them too.
 */
#include "content/art/hotel/Housekeeping.h"

#include "content/art/characters/Props.h"

namespace content::housekeeping {
using namespace palette;

Model Toilet(Color seat) {
    ModelBuilder toilet;
    toilet.Shade({0, 0, 0}, {0.5f, 0.7f});
    toilet.Cylinder({0, 0.17f, 0.1f}, 0.19f, 0.34f, kWhite).Taper(1.45f);
    toilet.Torus({0, 0.37f, 0.1f}, 0.22f, 0.06f, seat);
    // The bowl is solid up to 0.17 + 0.34 / 2 = 0.34, so the water lies 0.01 above that; any lower
    // and it would be hidden inside.
    toilet.Disc({0, 0.35f, 0.1f}, 0.2f, kWater);
    toilet.Box({0, 0.5f, -0.28f}, {0.55f, 0.62f, 0.24f}, kWhite).Bevel(0.07f);
    toilet.Cylinder({0, 0.82f, -0.28f}, 0.06f, 0.04f, kSilver);
    return toilet.Build();
}

Model Basin(Color cabinet) {
    ModelBuilder basin;
    basin.Shade({0, 0, 0}, {1.0f, 0.55f});
    basin.Box({0, 0.25f, 0}, {0.92f, 0.5f, 0.5f}, cabinet);
    basin.Box({0, 0.54f, 0}, {1.0f, 0.09f, 0.56f}, kWhite);
    basin.Torus({0, 0.6f, 0.04f}, 0.18f, 0.04f, kWhite);
    basin.Disc({0, 0.595f, 0.04f}, 0.17f, kWater);
    basin.Capsule({0, 0.62f, -0.2f}, {0, 0.74f, -0.1f}, 0.03f, kGold);
    basin.Cylinder({0.36f, 0.66f, -0.05f}, 0.05f, 0.15f, kPink);
    basin.Ellipsoid({0, 1.02f, -0.26f}, {0.33f, 0.3f, 0.03f}, kGold);
    // Smaller than the gold oval and 0.02 further forward, which leaves the gold showing as a
    // frame.
    basin.Ellipsoid({0, 1.02f, -0.24f}, {0.28f, 0.25f, 0.03f}, Surface::Glowing(Color::Hex(0xd6f3ff)));
    return basin.Build();
}

Model Partition(float length, Color color) {
    ModelBuilder screen;
    screen.Box({0, 0.45f, 0}, {0.08f, 0.8f, length}, color);
    screen.Box({0, 0.87f, 0}, {0.12f, 0.06f, length}, kWhite).Bevel(0.03f);
    screen.Cylinder({0, 0.46f, length / 2}, 0.07f, 0.92f, kWhite);
    return screen.Build();
}

// The origin is the middle of the roll, not the floor. A roll 0.26 high reaches down to -0.13,
// which is just where the top of the plate lies (-0.15 + 0.02), so a change to kRollHeight means
// moving the plate.
Model PaperHolder() {
    ModelBuilder holder;
    holder.Cylinder({0, -0.15f, 0}, 0.15f, 0.04f, kGold).Bevel(0.02f);
    holder.Cylinder({0, -0.2f, 0}, 0.025f, 0.72f, kGold);
    holder.Cylinder({0, -0.02f, 0}, 0.05f, 0.22f, kWood).Bevel(0);
    return holder.Build();
}

Model PaperRoll() {
    ModelBuilder roll;
    roll.Cylinder({0, 0, 0}, 0.17f, kRollHeight, kWhite);
    roll.Disc({0, kRollHeight / 2 + 0.004f, 0}, 0.06f, kWood);
    return roll.Build();
}

Model PaperShelf() {
    const Model roll = PaperRoll();
    ModelBuilder shelf;
    shelf.Shade({0, 0, 0}, {2.2f, 0.7f});
    for (float side : kSides) shelf.Box({side * 1.06f, 0.55f, 0}, {0.08f, 1.1f, 0.7f}, kRoyal);
    // The tiers step back, so that every roll shows from above.
    for (float tier : {0.0f, 1.0f, 2.0f}) {
        // The tops come at 0.22, 0.58 and 0.94 while z goes from 0.24 back to -0.20. Each tier is
        // a block that reaches down to the floor.
        const float top = 0.22f + 0.36f * tier;
        const float z = 0.24f - 0.22f * tier;
        shelf.Box({0, top / 2, z}, {2.06f, top, 0.3f}, kSky);
        // A roll is modelled about its middle, so it is raised by half its height to stand on the
        // tier.
        for (int i = -2; i <= 2; ++i) shelf.Add(roll, {0.39f * float(i), top + kRollHeight / 2, z});
    }
    return shelf.Build();
}

Model Bin() {
    ModelBuilder bin;
    bin.Shade({0, 0, 0}, {0.55f, 0.55f});
    bin.Cylinder({0, 0.33f, 0}, 0.27f, 0.66f, Surface::Stripes(kGreen, kGreen.Darker(0.12f), 0.08f)).Taper(1.2f);
    bin.Torus({0, 0.66f, 0}, 0.31f, 0.045f, kWhite);
    bin.Disc({0, 0.665f, 0}, 0.29f, kInk);
    bin.Sphere({0.08f, 0.67f, -0.05f}, 0.11f, kWhite);
    return bin.Build();
}

Model WashingMachine() {
    ModelBuilder machine;
    machine.Shade({0, 0, 0}, {0.8f, 0.7f});
    machine.Box({0, 0.45f, 0}, {0.8f, 0.9f, 0.7f}, kWhite).Bevel(0.07f);
    // A torus lies flat until turned; 90 degrees about x stands it up against the front face, at z
    // = 0.7 / 2.
    machine.Torus({0, 0.4f, 0.35f}, 0.23f, 0.045f, kSlate).Turn(90, 0, 0);
    machine.Ellipsoid({0, 0.4f, 0.35f}, {0.22f, 0.22f, 0.06f}, kWater);
    machine.Sphere({0.25f, 0.78f, 0.35f}, 0.045f, kRed);
    machine.Box({0, 0.95f, 0}, {0.5f, 0.1f, 0.4f}, kRose).Bevel(0.05f);
    machine.Box({0, 1.05f, 0}, {0.46f, 0.1f, 0.36f}, kButter).Bevel(0.05f);
    return machine.Build();
}

Model CleaningCart(Color color) {
    ModelBuilder cart;
    cart.Shade({0, 0, 0}, {0.95f, 0.5f});
    cart.Box({0, 0.38f, 0}, {0.95f, 0.5f, 0.5f}, color).Bevel(0.06f);
    cart.Box({0, 0.65f, 0}, {1.0f, 0.06f, 0.55f}, kWhite).Bevel(0.03f);
    cart.Box({-0.24f, 0.73f, 0}, {0.36f, 0.11f, 0.34f}, kSky).Bevel(0.05f);
    cart.Box({-0.24f, 0.83f, 0}, {0.34f, 0.1f, 0.32f}, kWhite).Bevel(0.05f);
    cart.Cylinder({0.2f, 0.79f, 0.03f}, 0.13f, 0.24f, kYellow).Taper(1.25f);
    cart.Disc({0.2f, 0.915f, 0.03f}, 0.13f, kWater);
    cart.Add(props::Mop(), {0.56f, 0.55f, 0});
    for (float side : kSides) cart.Cylinder({side * 0.33f, 0.1f, 0.22f}, 0.1f, 0.08f, kCharcoal).Turn(90, 0, 0);
    return cart.Build();
}

Model WetFloorSign() {
    ModelBuilder sign;
    sign.Shade({0, 0, 0}, {0.3f, 0.25f}, 0.2f);
    // The boards lean by opposite angles, so that their tops meet near z = 0 and their feet stand
    // apart.
    for (float side : kSides)
        sign.Box({0, 0.28f, side * 0.08f}, {0.38f, 0.58f, 0.04f}, kYellow).Taper(0.75f).Turn(-side * 15, 0, 0);
    sign.Capsule({0, 0.28f, 0.1f}, {0, 0.42f, 0.06f}, 0.03f, kInk);
    sign.Sphere({0, 0.17f, 0.13f}, 0.035f, kInk);
    return sign.Build();
}

Model FloorRing(float radius, Color color) {
    ModelBuilder ring;
    ring.Torus({0, 0.03f, 0}, radius, 0.05f, Surface::Glowing(color)).Stretch({1, 0.3f, 1}).NoShadow();
    return ring.Build();
}

// The leaf starts at the hinge rather than about its middle, so turning the object swings it.
// Panel and handle show on both faces, which lets a double door use the same model turned by 180
// degrees.
Model DoorLeaf(float width, float height, Paint paint) {
    ModelBuilder leaf;
    leaf.Box({width / 2, height / 2 + 0.04f, 0}, {width - 0.02f, height, 0.1f}, paint).NoShadow();
    leaf.Box({width / 2, height * 0.55f, 0}, {width * 0.55f, height * 0.5f, 0.125f}, kCream).Bevel(0.02f).NoShadow();
    leaf.Capsule({width - 0.1f, height * 0.55f, -0.07f}, {width - 0.1f, height * 0.55f, 0.07f}, 0.04f, kGold)
        .NoShadow();
    return leaf.Build();
}

}  // namespace content::housekeeping
