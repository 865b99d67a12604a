/*
 * Builds the furniture that other scenery draws on, each piece from simple solids in its own
 * `ModelBuilder`. Small pieces are nested in larger ones: the reception desk carries the computer,
 * the bell and a vase, and the coffee table a vase. Pictures, lamps, clocks and windows for the
 * wall are centred on their own middle and come forward from z = 0, while the rest stand on y = 0.
 */
#include "content/art/scenery/Furniture.h"

namespace content::furniture {
using namespace palette;

namespace {

Model ServiceBell() {
    ModelBuilder bell;
    bell.Cylinder({0, 0.015f, 0}, 0.13f, 0.03f, kDarkWood);
    bell.Dome({0, 0.03f, 0}, Vec3(0.11f), kGold);
    bell.Sphere({0, 0.155f, 0}, 0.03f, kBrass);
    return bell.Build();
}

// Its keyboard points to -z, toward whoever works behind the desk, and guests see the star on the
// back of the screen. Screen and star share one tilt, so that the star stays flat against it.
Model Computer() {
    ModelBuilder computer;
    computer.Box({0, 0.015f, -0.1f}, {0.46f, 0.03f, 0.3f}, kSilver);
    computer.Box({0, 0.16f, 0.09f}, {0.48f, 0.32f, 0.035f}, kSlate).Turn(18, 0, 0);
    computer.Star({0, 0.16f, 0.11f}, 0.07f, 0.02f, Lit(kWhite)).Turn(18, 0, 0);
    return computer.Build();
}

}  // namespace

Model CoffeeTable(Color top) {
    ModelBuilder table;
    table.Cylinder({0, 0.15f, 0}, 0.26f, 0.3f, kBrass).Taper(0.5f);
    // Wider than the top by 0.04 and slightly lower, so it shows as a gold rim.
    table.Cylinder({0, 0.3f, 0}, 0.56f, 0.05f, kGold);
    table.Cylinder({0, 0.335f, 0}, 0.52f, 0.06f, top);
    table.Add(FlowerVase(), {0.1f, 0.365f, -0.1f});
    table.Box({-0.2f, 0.38f, 0.2f}, {0.2f, 0.035f, 0.27f}, kBlue).Bevel(0.01f).Turn(0, 25, 0);
    table.Shade({0, 0, 0}, {0.5f, 0.5f}, 0.4f, 0.8f);
    return table.Build();
}

Model RoundTable(float radius, Color top) {
    ModelBuilder table;
    table.Cylinder({0, 0.03f, 0}, radius * 0.45f, 0.06f, kDarkWood);
    // Both ends stop inside other parts, at 0.025 within the foot and 0.025 below the table's
    // surface, so that no end face shows.
    table.Cylinder({0, kTableHeight / 2, 0}, 0.07f, kTableHeight - 0.05f, kDarkWood);
    table.Cylinder({0, kTableHeight - 0.045f, 0}, radius, 0.09f, top);
    table.Shade({0, 0, 0}, Vec2(radius), 0.4f, 0.8f);
    return table.Build();
}

Model Table(Vec2 size, Color top, Color legs) {
    ModelBuilder table;
    // The legs have a fixed length of 0.56, while the top follows `kTableHeight` and is 0.09
    // thick. If that constant were raised above 0.65, they would no longer reach the top.
    for (float x : kSides) {
        for (float z : kSides) {
            table.Box({x * (size.x / 2 - 0.12f), 0.28f, z * (size.y / 2 - 0.12f)}, {0.09f, 0.56f, 0.09f}, legs);
        }
    }
    table.Box({0, kTableHeight - 0.045f, 0}, {size.x, 0.09f, size.y}, top);
    table.Shade({0, 0, 0}, size - 0.3f, 0.35f, 0.7f);
    return table.Build();
}

Model SideTable(Color color) {
    ModelBuilder table;
    table.Box({0, 0.23f, 0}, {0.46f, 0.44f, 0.46f}, color);
    table.Box({0, 0.475f, 0}, {0.52f, 0.05f, 0.52f}, kWood).Bevel(0.02f);
    table.Box({0, 0.3f, 0.225f}, {0.34f, 0.16f, 0.03f}, color.Darker(0.12f)).Bevel(0.01f);
    table.Sphere({0, 0.3f, 0.25f}, 0.03f, kGold);
    table.Shade({0, 0, 0}, {0.42f, 0.42f}, 0.2f);
    return table.Build();
}

Model Bookcase(Color wood) {
    ModelBuilder shelf;
    shelf.Box({0, 0.6f, -0.16f}, {1.36f, 1.2f, 0.06f}, wood.Darker(0.25f));
    for (float side : kSides) shelf.Box({side * 0.66f, 0.6f, 0}, {0.08f, 1.2f, 0.4f}, wood).Bevel(0.02f);
    for (float y : {0.08f, 0.62f, 1.18f}) shelf.Box({0, y, 0}, {1.4f, 0.07f, 0.42f}, wood).Bevel(0.02f);
    // Six books on each shelf, 0.16 apart. The lower row starts at the left, from x = -0.5 to 0.3,
    // and the upper one at the right, from 0.5 to -0.3, so their gaps are at opposite ends.
    // Heights cycle through 0.28, 0.38 and 0.33, and the feet are at the shelves' upper faces,
    // 0.035 above their middles.
    for (std::size_t i = 0; i < 12; ++i) {
        const float height = 0.28f + 0.05f * float(i * 2 % 3);
        const Vec3 foot =
            i < 6 ? Vec3(-0.5f + 0.16f * float(i), 0.115f, 0.08f) : Vec3(1.46f - 0.16f * float(i), 0.655f, 0.08f);
        shelf.Box(foot + Vec3(0, height / 2, 0), {0.14f, height, 0.24f}, kHues[i * 2 % kHues.size()].strong).Bevel(0);
    }
    shelf.Shade({0, 0, 0}, {1.35f, 0.35f});
    return shelf.Build();
}

Model ReceptionDesk(float width, Color color) {
    ModelBuilder desk;
    desk.Box({0, 0.33f, 0}, {width - 0.16f, 0.62f, 0.9f}, color).Bevel(0.1f);
    desk.Box({0, 0.05f, 0}, {width - 0.08f, 0.1f, 0.98f}, kGold);
    // Slats on each side of the star: a width of 3 gives 3, at 0.5, 0.8 and 1.1 from the middle.
    // Under 1.76 there are none, and a negative result merely skips the loop.
    const int slats = static_cast<int>((width - 1.2f) / 0.56f);
    for (float side : kSides) {
        for (int i = 0; i < slats; ++i) {
            desk.Box({side * (0.5f + 0.3f * float(i)), 0.34f, 0.45f}, {0.07f, 0.54f, 0.05f}, kGold).Bevel(0.02f);
        }
    }
    desk.Star({0, 0.33f, 0.47f}, 0.21f, 0.09f, kGold);
    desk.Box({0, kDeskHeight - 0.085f, 0}, {width, 0.05f, 1.0f}, kGold).Bevel(0.02f);
    desk.Box({0, kDeskHeight - 0.04f, 0}, {width - 0.06f, 0.08f, 0.94f}, kCream);
    desk.Add(Computer(), {width * 0.25f, kDeskHeight, 0}, -12);
    desk.Add(ServiceBell(), {-width * 0.2f, kDeskHeight, 0.2f});
    desk.Add(FlowerVase(kCoral), {-width / 2 + 0.35f, kDeskHeight, 0});
    // Cover and page turn by the same 8 degrees, so that an even border shows around the page.
    desk.Box({0, kDeskHeight + 0.01f, 0.1f}, {0.5f, 0.02f, 0.34f}, kWine).Bevel(0).Turn(0, 8, 0);
    desk.Box({0, kDeskHeight + 0.025f, 0.1f}, {0.44f, 0.02f, 0.29f}, kWhite).Bevel(0).Turn(0, 8, 0);
    desk.Shade({0, 0, 0}, {width - 0.15f, 0.9f});
    return desk.Build();
}

Model FloorLamp(Color shade) {
    ModelBuilder lamp;
    lamp.Cylinder({0, 0.03f, 0}, 0.19f, 0.06f, kBrass);
    lamp.Cylinder({0, 0.6f, 0}, 0.028f, 1.15f, kBrass);
    lamp.Cylinder({0, 1.25f, 0}, 0.29f, 0.36f, Lit(shade)).Taper(0.6f);
    lamp.Cylinder({0, 1.08f, 0}, 0.3f, 0.04f, kGold);
    lamp.Sphere({0, 1.45f, 0}, 0.045f, kBrass);
    lamp.Shade({0, 0, 0}, {0.25f, 0.25f}, 0.2f);
    return lamp.Build();
}

Model TableLamp(Color shade) {
    ModelBuilder lamp;
    lamp.Ellipsoid({0, 0.1f, 0}, {0.09f, 0.11f, 0.09f}, kBrass);
    lamp.Cylinder({0, 0.3f, 0}, 0.17f, 0.22f, Lit(shade)).Taper(0.6f).Bevel(0.02f);
    return lamp.Build();
}

Model FlowerVase(Color flowers) {
    ModelBuilder vase;
    vase.Ellipsoid({0, 0.1f, 0}, {0.09f, 0.12f, 0.09f}, kSky);
    vase.Ellipsoid({0, 0.24f, 0}, {0.15f, 0.06f, 0.15f}, kLeaf);
    // Three blossoms in a ring, close enough to overlap, each paler than the last: lighter by 0,
    // 0.2 and 0.4.
    for (float yaw : {0.0f, 120.0f, 240.0f}) vase.Sphere(Around(yaw, 0.07f, 0.31f), 0.068f, flowers.Lighter(yaw / 600));
    return vase.Build();
}

Model LuggageCart() {
    ModelBuilder cart;
    cart.Box({0, 0.17f, 0}, {1.2f, 0.09f, 0.7f}, kGold);
    cart.Box({0, 0.21f, 0}, {1.08f, 0.04f, 0.58f}, kCarpet);
    for (float side : kSides) {
        // Upright, slanted piece and crossbar share their end points, and the round ends of the
        // capsules close the corners.
        cart.Capsule({side * 0.54f, 0.2f, 0}, {side * 0.54f, 1.1f, 0}, 0.032f, kGold);
        cart.Capsule({side * 0.54f, 1.1f, 0}, {side * 0.3f, 1.34f, 0}, 0.032f, kGold);
        for (float z : {-0.27f, 0.27f}) cart.Sphere({side * 0.47f, 0.075f, z}, 0.075f, kCharcoal);
    }
    cart.Capsule({-0.3f, 1.34f, 0}, {0.3f, 1.34f, 0}, 0.032f, kGold);
    cart.Sphere({0, 1.4f, 0}, 0.06f, kGold);
    const auto addCase = [&cart](Vec3 centre, Vec3 size, Color color) {
        cart.Box(centre, size, color).Bevel(0.06f);
        for (float side : kSides)
            cart.Box(centre + Vec3(side * size.x / 4, 0, 0), {0.05f, size.y + 0.02f, size.z + 0.02f}, kCream);
    };
    // The cases are stacked by their numbers: this one fills 0.23 to 0.51, from the carpet up, and
    // the next starts at 0.51. Changing one height means moving the case above.
    addCase({0, 0.37f, 0}, {0.86f, 0.28f, 0.5f}, kTeal);
    addCase({0.08f, 0.63f, 0}, {0.6f, 0.24f, 0.42f}, kOrange);
    cart.Shade({0, 0, 0}, {1.05f, 0.55f});
    return cart.Build();
}

Model RopePosts(float length, Color rope) {
    ModelBuilder line;
    // Rounds to the nearest number of spans of about 1.3, then stretches them to fit: a length of
    // 3 gives 2 spans of 1.5 and 3 posts. The minimum of 1 avoids dividing by zero for lengths
    // under 0.65.
    const int spans = std::max(1, static_cast<int>(std::round(length / 1.3f)));
    const float span = length / float(spans);
    for (int i = 0; i <= spans; ++i) {
        const float x = -length / 2 + span * float(i);
        line.Dome({x, 0, 0}, {0.16f, 0.07f, 0.16f}, kGold);
        line.Cylinder({x, 0.33f, 0}, 0.035f, 0.62f, kGold);
        line.Sphere({x, 0.67f, 0}, 0.075f, kGold);
        // There is one more post than there are ropes, so the last post ends the loop before a
        // rope is hung from it.
        if (i == spans) break;
        const std::array<Vec3, 4> sag{
            {{x, 0.57f, 0}, {x + span * 0.3f, 0.42f, 0}, {x + span * 0.7f, 0.42f, 0}, {x + span, 0.57f, 0}}};
        for (std::size_t k = 1; k < sag.size(); ++k) line.Capsule(sag[k - 1], sag[k], 0.032f, rope);
    }
    return line.Build();
}

Model Picture(Color sky, Vec2 size) {
    ModelBuilder picture;
    picture.Box({0, 0, 0.025f}, {size.x, size.y, 0.05f}, kGold).Bevel(0.02f);
    picture.Box({0, 0, 0.03f}, {size.x - 0.11f, size.y - 0.11f, 0.05f}, Lit(sky)).Bevel(0);
    // The lower edge of the canvas, on which both hills stand. They reach 0.4 of the width to
    // either side, so they stay off the frame as long as the picture is wider than 0.55.
    const float ground = 0.055f - size.y / 2;
    picture.Dome({-size.x * 0.12f, ground, 0.055f}, {size.x * 0.28f, size.y * 0.45f, 0.012f}, kLeaf);
    picture.Dome({size.x * 0.17f, ground, 0.06f}, {size.x * 0.23f, size.y * 0.28f, 0.012f}, kLightLeaf);
    picture.Ellipsoid({size.x * 0.24f, size.y * 0.17f, 0.055f}, {0.06f, 0.06f, 0.01f}, Lit(kLampLight));
    return picture.Build();
}

Model WallLamp() {
    ModelBuilder lamp;
    lamp.Ellipsoid({0, -0.1f, 0.04f}, {0.07f, 0.12f, 0.09f}, kBrass);
    lamp.Sphere({0, 0.06f, 0.12f}, 0.11f, Lit(kLampLight));
    return lamp.Build();
}

Model WallClock() {
    ModelBuilder clock;
    clock.Cylinder({0, 0, 0.03f}, 0.27f, 0.06f, kGold).Turn(90, 0, 0);
    clock.Cylinder({0, 0, 0.04f}, 0.22f, 0.06f, Lit(kWhite)).Bevel(0).Turn(90, 0, 0);
    clock.Capsule({0, 0, 0.075f}, {0, 0.15f, 0.075f}, 0.016f, kInk);
    // The shorter hand points left and slightly down, so the clock shows about eight.
    clock.Capsule({0, 0, 0.075f}, {-0.1f, -0.04f, 0.075f}, 0.018f, kInk);
    return clock.Build();
}

Model Window(float width, Color curtains) {
    ModelBuilder window;
    window.Box({0, 0, 0.02f}, {width, 0.78f, 0.05f}, Lit(kWhite)).Bevel(0.02f);
    for (float side : kSides) {
        // Leaves 0.06 of the frame showing between the panes and at the outer sides, whatever the
        // width: at 1.2 each pane runs from 0.03 to 0.54 from the middle.
        window.Box({side * (width / 4 - 0.015f), 0, 0.03f}, {width / 2 - 0.09f, 0.64f, 0.04f}, Lit(kSky)).Bevel(0);
        // Centred on the edge of the frame and wider at the top, where it reaches up to the rod.
        window.Box({side * width / 2, -0.02f, 0.07f}, {0.2f, 0.86f, 0.09f}, curtains).Taper(1.5f);
    }
    window.Capsule({-width / 2 - 0.18f, 0.43f, 0.08f}, {width / 2 + 0.18f, 0.43f, 0.08f}, 0.03f, kBrass);
    return window.Build();
}

}  // namespace content::furniture
