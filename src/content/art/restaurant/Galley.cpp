/*
 * Builds the kitchen's furniture, with each piece facing +z. The pass, range, worktop and prep
 * table all start from Counter, which returns an unfinished builder with a shadow, a body and a
 * top, and then add what belongs on them. The oven, crate, fridge and ladle are built from
 * nothing. Some things on the counters are placed by kCounterHeight and others by written-out
 * heights, so a change to that constant means checking the second kind by hand.
 */
#include "content/art/restaurant/Galley.h"

namespace content::galley {
using namespace palette;

namespace {

constexpr Color kCopper = Color::Hex(0xf08f52);
constexpr Surface kFire = Surface::Glowing(Color::Hex(0xffa228));

ModelBuilder Counter(Vec2 size, Paint body, Color top) {
    ModelBuilder counter;
    counter.Shade({0, 0, 0}, size);
    counter.Box({0, kCounterHeight / 2 - 0.04f, 0}, {size.x - 0.04f, kCounterHeight - 0.08f, size.y - 0.1f}, body);
    counter.Box({0, kCounterHeight - 0.045f, 0}, {size.x, 0.09f, size.y}, top);
    return counter;
}

// `base` is the point on the counter under the pot's middle. The contents lie just above the
// metal's top and are 0.04 smaller in radius, which leaves a rim, and the glowing ring at the base
// looks like a flame.
void AddPot(ModelBuilder& range, Vec3 base, float radius, float height, Color metal, Color contents) {
    range.Cylinder(base + Vec3(0, height / 2, 0), radius, height, metal);
    range.Disc(base + Vec3(0, height + 0.004f, 0), radius - 0.04f, contents);
    range.Torus(base, radius, 0.035f, kFire);
}

}  // namespace

Model Pass(float width, Color color) {
    ModelBuilder pass = Counter({width, 0.9f}, kCream, kPaleWood);
    pass.Box({0, 0.33f, 0.4f}, {width - 0.3f, 0.42f, 0.05f}, Surface::Stripes(color, color.Lighter(0.75f), 0.15f))
        .Bevel(0.02f);
    return pass.Build();
}

Model Range() {
    ModelBuilder range = Counter({2.4f, 0.9f}, kRed, kCharcoal);
    for (float side : kSides) {
        range.Box({side * 0.58f, 0.3f, 0.4f}, {0.9f, 0.36f, 0.05f}, kSilver).Bevel(0.02f);
        // The glowing window reaches z = 0.44 and the door 0.425, so the window is not buried in
        // it.
        range.Box({side * 0.58f, 0.29f, 0.42f}, {0.7f, 0.2f, 0.04f}, kFire).Bevel(0.02f);
    }
    // Takes its place from the shared kPotOnRange, so anything else positioned by that constant
    // stays in line with this pot. Its height is the counter's.
    AddPot(range, {kPotOnRange.x, kCounterHeight, kPotOnRange.z}, 0.3f, 0.36f, kSilver, kCoral);
    AddPot(range, {-0.1f, kCounterHeight, 0.12f}, 0.21f, 0.2f, kCopper, kLime);
    AddPot(range, {-0.72f, kCounterHeight, 0.1f}, 0.27f, 0.09f, kSlate, kCream);
    range.Dome({-0.72f, 0.79f, 0.1f}, {0.09f, 0.06f, 0.09f}, kYellow);
    range.Box({0, 1.85f, -0.22f}, {2.3f, 0.42f, 0.5f}, kCopper).Taper(0.6f);
    range.Box({0, 1.63f, -0.22f}, {2.36f, 0.08f, 0.56f}, kGold);
    return range.Build();
}

Model PizzaOven() {
    const Surface bricks = Surface::Planks(kTerracotta, kPeach, 0.2f);
    ModelBuilder oven;
    oven.Shade({0, 0, 0}, {1.8f, 1.4f});
    oven.Box({0, 0.3f, 0}, {1.85f, 0.6f, 1.45f}, bricks);
    oven.Box({0, 0.64f, 0}, {1.95f, 0.1f, 1.55f}, kCream);
    // The three domes shrink while their fronts advance, at z = 0.65, 0.72 and 0.76. Each
    // therefore shows inside the last, and the dark one reads as an opening although nothing is
    // hollow.
    oven.Dome({0, 0.68f, -0.05f}, {0.85f, 0.95f, 0.7f}, bricks);
    oven.Dome({0, 0.68f, 0.42f}, {0.52f, 0.58f, 0.3f}, kCream);
    oven.Dome({0, 0.68f, 0.54f}, {0.39f, 0.45f, 0.22f}, Surface::Glowing(kWine.Darker(0.5f)));
    for (float x : {-0.16f, 0.0f, 0.16f})
        oven.Cone({x, 0.83f, 0.72f}, 0.1f, 0.32f - std::abs(x) * 0.6f, x == 0 ? Surface::Glowing(kYellow) : kFire);
    oven.Cylinder({0, 1.8f, -0.2f}, 0.16f, 0.6f, kCopper);
    for (float x : {-0.25f, 0.0f, 0.25f}) oven.Rod({x, 0.14f, 0.5f}, {x, 0.14f, 0.82f}, 0.12f, kWood);
    return oven.Build();
}

Model Worktop(float width) {
    constexpr std::array kJars{kRed, kButter, kLime, kOrange, kSky, kBlossom};
    ModelBuilder worktop = Counter({width, 0.8f}, kTeal, kWhite);
    worktop.Box({-width / 4, kCounterHeight, 0.03f}, {0.8f, 0.04f, 0.52f}, kSilver).Bevel(0.02f);
    worktop.Quad({-width / 4, kCounterHeight + 0.025f, 0.03f}, {0.66f, 0.4f}, kWater);
    worktop.Capsule({-width / 4, 0.72f, -0.3f}, {-width / 4, 0.98f, -0.12f}, 0.035f, kGold);
    for (float plate : {0.0f, 1.0f, 2.0f, 3.0f})
        worktop.Cylinder({width / 4, 0.73f + 0.06f * plate, 0}, 0.2f, 0.045f, kWhite).Taper(1.3f).Bevel(0.015f);
    worktop.Box({0, 1.25f, -0.28f}, {width - 0.2f, 0.06f, 0.26f}, kWood).Bevel(0.02f);
    // One jar per 0.4 of width but set 0.36 apart, so the row stays within the shelf. A width of
    // 2.5 gives six jars from x = -0.9 to 0.9. Each also gets a handle on the front below it, and
    // the colours repeat after six.
    const int count = int(width / 0.4f);
    for (int i = 0; i < count; ++i) {
        const float x = 0.36f * (float(i) - float(count - 1) / 2);
        worktop.Cylinder({x, 1.39f, -0.28f}, 0.1f, 0.22f, kJars[std::size_t(i) % kJars.size()]);
        worktop.Box({x, 0.5f, 0.36f}, {0.14f, 0.04f, 0.04f}, kGold).Bevel(0);
    }
    return worktop.Build();
}

Model PrepTable() {
    ModelBuilder table = Counter({2.2f, 0.8f}, kSky, kSilver);
    table.Box({0, 0.72f, 0}, {0.75f, 0.05f, 0.5f}, kPaleWood).Bevel(0.02f);
    table.Capsule({-0.2f, 0.79f, 0.05f}, {0.08f, 0.79f, -0.02f}, 0.05f, kOrange);
    table.Sphere({0.24f, 0.8f, 0.08f}, 0.08f, kRed);
    table.Cylinder({0.75f, 0.78f, 0}, 0.16f, 0.16f, kWhite).Taper(1.6f);
    table.Dome({0.75f, 0.85f, 0}, {0.22f, 0.13f, 0.22f}, kLightLeaf);
    table.Cylinder({-0.75f, 0.78f, 0}, 0.22f, 0.16f, kYellow);
    return table.Build();
}

Model Produce(Color color) {
    ModelBuilder crate;
    crate.Shade({0, 0, 0}, {0.7f, 0.55f});
    crate.Box({0, 0.17f, 0}, {0.72f, 0.34f, 0.56f}, Surface::Planks(kPaleWood, kWood, 0.12f));
    for (float x : {-0.2f, 0.0f, 0.2f}) {
        // The middle pair sits 0.04 higher, so the crate looks heaped.
        for (float side : kSides) crate.Sphere({x, x == 0 ? 0.42f : 0.38f, side * 0.11f}, 0.12f, color);
    }
    return crate.Build();
}

Model Fridge() {
    ModelBuilder fridge;
    fridge.Shade({0, 0, 0}, {1.1f, 0.8f});
    fridge.Box({0, 0.75f, -0.04f}, {1.1f, 1.5f, 0.72f}, kMint).Bevel(0.14f);
    // Each pair is a door's middle and height. The lower spans 0.1 to 0.9 and the upper 0.94 to
    // 1.4, which leaves a gap of 0.04 between them, and the handle's length follows from the
    // door's.
    for (const auto& [middle, height] : {std::pair(0.5f, 0.8f), std::pair(1.17f, 0.46f)}) {
        fridge.Box({0, middle, 0.33f}, {0.98f, height, 0.12f}, kMint.Lighter(0.45f)).Bevel(0.06f);
        fridge.Box({0.34f, middle, 0.42f}, {0.06f, height * 0.55f, 0.06f}, kSlate).Bevel(0.03f);
    }
    fridge.Star({-0.12f, 0.58f, 0.4f}, 0.16f, 0.05f, kBlue);
    return fridge.Build();
}

// The origin is near the upper end of the handle, and the bowl hangs below and in front of it.
Model Ladle() {
    ModelBuilder ladle;
    ladle.Capsule({0, 0, -0.08f}, {0, -0.25f, 0.12f}, 0.022f, kWood);
    ladle.Sphere({0, -0.3f, 0.15f}, 0.075f, kSilver);
    return ladle.Build();
}

}  // namespace content::galley
