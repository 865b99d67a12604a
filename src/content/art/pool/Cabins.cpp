/*
 * Builds the resort's furnishings, from counters and huts to the stage and bars. Bare pieces such
 * as Counter and Stall are finished first, then nested in fuller ones such as FrontDesk and
 * TowelStore, which set their goods at the height constants from the header. Those constants are
 * therefore a contract: the top surface of a counter or stall has to end exactly there. Rows of
 * bottles come from one helper, and no state is kept between calls.
 */
#include "content/art/pool/Cabins.h"

#include "content/art/pool/Colors.h"
#include "content/art/pool/Seaside.h"
#include "content/art/pool/Spa.h"
#include "content/art/scenery/Furniture.h"

namespace content::resort {
using namespace palette;

namespace {

constexpr std::array kFlavours{kPink, kOrange, kLime, kBlue, kPurple};

// Stands the bottles on `middle` and centres the row there: four of them are at x = -0.405,
// -0.135, 0.135 and 0.405. `firstFlavour` shifts the colours so that rows above each other differ,
// and the remainder keeps the index inside the list for any count.
void AddBottles(ModelBuilder& shelf, Vec3 middle, int count, int firstFlavour) {
    for (int i = 0; i < count; ++i) {
        const Vec3 base = middle + Vec3(0.27f * (float(i) - float(count - 1) / 2), 0, 0);
        const Color flavour = kFlavours[std::size_t(i + firstFlavour) % kFlavours.size()];
        shelf.Cylinder(base + Vec3(0, 0.11f, 0), 0.08f, 0.22f, Lit(flavour)).NoShadow();
        shelf.Cylinder(base + Vec3(0, 0.26f, 0), 0.035f, 0.1f, kWhite).Bevel(0).NoShadow();
    }
}

Model Pineapple() {
    ModelBuilder fruit;
    fruit.Ellipsoid({0, 0.16f, 0}, {0.14f, 0.18f, 0.14f}, Surface::Diamonds(kYellow, kOrange, 0.07f));
    for (float lean : {-30.0f, 0.0f, 30.0f})
        fruit.Cone({-lean * 0.003f, 0.42f, 0}, 0.055f, 0.26f, kLeaf).Turn(0, 0, lean);
    return fruit.Build();
}

}  // namespace

Model Counter(float width, Color top) {
    ModelBuilder counter;
    counter.Box({0, 0.32f, -0.03f}, {width - 0.2f, 0.64f, 0.8f}, kBamboo);
    // Rounded down, then spread evenly over the width: 2.0 gives 9 canes about 0.21 apart. Under
    // 0.22 there are none, and the loop with its division by `canes` is never entered.
    const int canes = int(width / 0.22f);
    for (int i = 0; i < canes; ++i) {
        const float x = (width - 0.12f) * ((float(i) + 0.5f) / float(canes) - 0.5f);
        counter.Cylinder({x, 0.32f, 0.38f}, 0.11f, 0.64f, Lit(i % 2 ? kBamboo : kStraw, 0.3f)).Bevel(0);
    }
    counter.Box({0, kCounterHeight - 0.08f, 0}, {width, 0.1f, 1.0f}, top);
    // Its top is 0.72 - 0.03 + 0.03, which is kCounterHeight itself, so whatever is placed at that
    // height rests on this slab.
    counter.Box({0, kCounterHeight - 0.03f, 0}, {width - 0.16f, 0.06f, 0.84f}, kCream).Bevel(0.02f);
    counter.Shade({0, 0, 0}, {width - 0.1f, 0.9f});
    return counter.Build();
}

Model FrontDesk(float width) {
    ModelBuilder desk;
    desk.Add(Counter(width, kTeal));
    desk.Add(Pineapple(), {0.3f - width / 2, kCounterHeight, 0});
    desk.Add(Cocktail(kPink), {width / 2 - 0.3f, kCounterHeight, 0.1f});
    // The coral sheet and the smaller white one above it share a turn of -6 degrees. Change both,
    // or the border becomes uneven.
    desk.Box({0, kCounterHeight + 0.01f, 0.05f}, {0.52f, 0.03f, 0.36f}, kCoral).Bevel(0).Turn(0, -6, 0);
    desk.Box({0, kCounterHeight + 0.03f, 0.05f}, {0.45f, 0.02f, 0.3f}, kWhite).Bevel(0).Turn(0, -6, 0);
    for (float side : kSides)
        desk.Add(LifeRing(), {side * (width / 2 - 0.55f), 0.32f, 0.55f}, Vec3(80, 0, 0), Vec3(0.8f));
    return desk.Build();
}

Model Bell() {
    ModelBuilder bell;
    bell.Cylinder({0, 0.02f, 0}, 0.15f, 0.04f, kDarkWood);
    bell.Dome({0, 0.04f, 0}, Vec3(0.13f), Lit(kGold, 0.3f));
    bell.Sphere({0, 0.19f, 0}, 0.035f, kBrass);
    return bell.Build();
}

Model CashRegister() {
    ModelBuilder till;
    till.Box({0, 0.09f, 0}, {0.46f, 0.18f, 0.38f}, kCoral).Taper(0.85f);
    // Lies 0.005 above the top of the box, as a quad in the same plane would flicker against it.
    till.Quad({0, 0.185f, -0.04f}, {0.3f, 0.18f}, Surface::Tiles(kWhite, kCoral, 0.09f));
    till.Box({0, 0.26f, 0.12f}, {0.3f, 0.16f, 0.07f}, Lit(kMint));
    return till.Build();
}

Model ChangingHut(Color color) {
    const Surface boards = Bright(Surface::Stripes(color, kWhite, 0.225f));
    const Vec2 half = kHutSize / 2.0f;
    ModelBuilder hut;
    hut.Box({0, -0.02f, 0.15f}, {kHutSize.x + 0.1f, 0.08f, kHutSize.y + 0.4f}, kCream).Bevel(0.02f);
    hut.Box({0, kHutHeight / 2, -half.y}, {kHutSize.x, kHutHeight, 0.1f}, boards).Bevel(0);
    hut.Box({0, kHutHeight, -half.y}, {kHutSize.x + 0.1f, 0.1f, 0.18f}, color);
    // The walls at both ends and in the middle make the two cubicles. Nothing closes the front,
    // where there are only posts and the rod.
    for (float x : {-half.x, 0.0f, half.x}) {
        hut.Box({x, kHutHeight / 2, 0}, {0.1f, kHutHeight, kHutSize.y}, boards).Bevel(0);
        hut.Box({x, kHutHeight, 0}, {0.18f, 0.1f, kHutSize.y + 0.1f}, color);
        hut.Box({x, kHutHeight / 2, half.y}, {0.16f, kHutHeight, 0.16f}, Lit(kWhite, 0.35f));
        hut.Sphere({x, kHutHeight + 0.12f, half.y}, 0.11f, kGold);
    }
    hut.Rod({-half.x, kHutHeight - 0.1f, half.y}, {half.x, kHutHeight - 0.1f, half.y}, 0.03f, kGold);
    for (float side : kSides) {
        // The middle of a cubicle, 0.675 to either side, for its bench, mirror and mat.
        const float x = side * half.x / 2;
        hut.Box({x, 0.14f, 0.22f - half.y}, {1.1f, 0.28f, 0.3f}, kPaleWood);
        hut.Ellipsoid({x, 0.98f, 0.06f - half.y}, {0.27f, 0.35f, 0.03f}, kGold);
        // Smaller by 0.06 and 0.02 further forward than the gold one, which leaves a gold frame
        // round the glass.
        hut.Ellipsoid({x, 0.98f, 0.08f - half.y}, {0.21f, 0.29f, 0.03f}, Lit(kAqua));
        hut.Disc({x, 0.03f, 0.25f}, 0.38f, color.Lighter(0.4f));
    }
    hut.Shade({0, 0, 0}, kHutSize, 0.35f, 0.5f);
    return hut.Build();
}

Model CubicleRoof(Color color) {
    const float width = kHutSize.x / 2;
    ModelBuilder roof;
    roof.Prism({0, 0.24f, 0}, {width, 0.48f, kHutSize.y + 0.1f}, Lit(kWhite, 0.35f));
    for (float side : kSides) {
        // The slabs lie along the prism's slopes: atan(0.48 / 0.675) is about 35.4 degrees, and a
        // slope is about 0.83 long, so 0.88 overhangs a little. Both numbers are worked out for a
        // hut 2.7 wide and don't follow kHutSize.
        roof.Box({side * width / 4, 0.28f, 0}, {0.88f, 0.08f, kHutSize.y + 0.3f}, color).Turn(0, 0, -side * 35.5f);
    }
    roof.Star({0, 0.2f, kHutSize.y / 2 + 0.07f}, 0.14f, 0.05f, Lit(kGold));
    return roof.Build();
}

Model Curtain(float width, Color color) {
    constexpr int kPleats = 5;
    constexpr float kDrop = 1.2f;
    ModelBuilder curtain;
    for (int i = 0; i < kPleats; ++i) {
        curtain
            .Box({width * (float(i) + 0.5f) / kPleats, -kDrop / 2, 0}, {width / kPleats + 0.04f, kDrop, 0.13f},
                 Lit(i % 2 ? color.Lighter(0.45f) : color, 0.35f))
            .Bevel(0.06f);
    }
    return curtain.Build();
}

Model RolledTowel() {
    // The roll is 0.28 thick against a kTowelHeight of 0.26, so stacked towels press 0.02 into
    // each other instead of just touching.
    constexpr float kRadius = kTowelHeight / 2 + 0.01f;
    const Vec3 middle{0, kRadius, 0};
    ModelBuilder towel;
    towel.Cylinder(middle, kRadius, 0.58f, Lit(kTowel, 0.25f)).Bevel(0.05f).Turn(0, 0, 90);
    // Longer than the roll by 0.02 at each end, so the white core shows there.
    towel.Cylinder(middle, kRadius / 2, 0.62f, Lit(kWhite, 0.25f)).Turn(0, 0, 90).NoShadow();
    towel.Box({0, 0.03f, 0.12f}, {0.56f, 0.05f, 0.22f}, kTowel).Bevel(0.025f);
    for (float side : kSides) {
        towel.Cylinder(middle + Vec3(side * 0.17f, 0, 0), kRadius + 0.005f, 0.06f, Lit(kWhite, 0.25f))
            .Bevel(0)
            .Turn(0, 0, 90)
            .NoShadow();
    }
    return towel.Build();
}

Model Stall(Color color) {
    const Vec2 half = kStallSize / 2.0f;
    ModelBuilder stall;
    stall.Box({0, 0.22f, 0}, {kStallSize.x - 0.1f, 0.44f, kStallSize.y - 0.1f},
              Bright(Surface::Stripes(color, kWhite, 0.21f)));
    stall.Box({0, kStallTop - 0.04f, 0}, {kStallSize.x, 0.08f, kStallSize.y}, kPaleWood);
    for (float side : kSides) stall.Cylinder({side * (half.x - 0.06f), 0.8f, 0.05f - half.y}, 0.05f, 1.6f, kWhite);
    constexpr int kScallops = 7;
    for (int i = 0; i < kScallops; ++i) {
        // Seven strips share a width of 2.4, about 0.343 apart, and at 0.35 wide they just
        // overlap. The odd count puts `color` at both ends.
        const float x = (kStallSize.x + 0.2f) * ((float(i) + 0.5f) / kScallops - 0.5f);
        stall.Box({x, 1.58f, -half.y}, {0.35f, 0.12f, 0.62f}, i % 2 ? kWhite : color).Bevel(0.06f).Turn(22, 0, 0);
    }
    stall.Shade({0, 0, 0}, kStallSize - 0.1f);
    return stall.Build();
}

Model TowelStore() {
    ModelBuilder store;
    store.Add(Stall(kBlue));
    for (int column = -1; column <= 1; ++column) {
        // Stacks of two, three and two towels, seven in all.
        for (int layer = 0; layer < 3 - std::abs(column); ++layer)
            store.Add(RolledTowel(), {0.66f * float(column), kStallTop + kTowelHeight * float(layer), 0.08f});
    }
    return store.Build();
}

Model StoneStore() {
    ModelBuilder store;
    store.Add(Stall(kCoral));
    for (float x : {-0.68f, 0.0f, 0.68f}) store.Add(StonePail(), {x, kStallTop, 0.08f}, 0, 1.2f);
    return store.Build();
}

Model Bin() {
    ModelBuilder bin;
    // A taper above 1 widens the top, here from 0.3 to 0.36, close to the ring that finishes it.
    bin.Cylinder({0, 0.33f, 0}, 0.3f, 0.66f, Bright(Surface::Stripes(kGreen, kGreen.Darker(0.12f), 0.1f))).Taper(1.2f);
    bin.Torus({0, 0.68f, 0}, 0.34f, 0.06f, kWhite);
    bin.Disc({0, 0.67f, 0}, 0.32f, kCharcoal);
    bin.Shade({0, 0, 0}, {0.4f, 0.4f});
    return bin.Build();
}

Model Stage() {
    const Vec2 half = kStageSize / 2.0f;
    ModelBuilder stage;
    stage.Box({0, kStageHeight / 2, 0}, {kStageSize.x, kStageHeight, kStageSize.y}, Lit(kPurple, 0.25f)).Bevel(0.08f);
    stage.Quad({0, kStageHeight + 0.005f, 0}, kStageSize - 0.3f, Surface::Checker(kLilac, kRose, 0.6f));
    // Ten bulbs, from -2.7 to 2.7. The next would be at 3.3, well past the edge at 3, so rounding
    // in the repeated sum can't change the count.
    for (float x = 0.3f - half.x; x < half.x; x += 0.6f)
        stage.Sphere({x, 0.2f, half.y}, 0.08f, Surface::Glowing(kLampLight)).NoShadow();

    // The backdrop is a setting sun.
    const Vec3 sun{0, kStageHeight + 0.3f, 0.1f - half.y};
    for (int i = -4; i <= 4; ++i) {
        const float roll = -20.0f * float(i);
        // The offset is rotated by the same roll as the box, so each ray points straight away from
        // the sun's middle. Rays run from 0.55 to 2.45 out, and the disc in front, 1.0 in radius,
        // hides their inner ends.
        stage.Box(sun + engine::Euler(0, 0, roll) * Vec3(0, 1.5f, 0), {0.3f, 1.9f, 0.1f}, Lit(i % 2 ? kPink : kOrange))
            .Taper(2.5f)
            .Turn(0, 0, roll);
    }
    stage.Cylinder(sun + Vec3(0, 0.2f, 0.16f), 1.0f, 0.14f, Lit(kYellow)).Turn(90, 0, 0);
    stage.Shade({0, 0, 0}, kStageSize);
    return stage.Build();
}

Model DiscoDesk() {
    ModelBuilder desk;
    desk.Box({0, 0.27f, 0}, {1.6f, 0.54f, 0.6f}, kNavy).Bevel(0.07f);
    desk.Star({0, 0.28f, 0.31f}, 0.2f, 0.06f, Surface::Glowing(kGem));
    for (float side : kSides) {
        desk.Cylinder({side * 0.45f, 0.56f, 0}, 0.24f, 0.04f, kInk).Bevel(0);
        desk.Disc({side * 0.45f, 0.585f, 0}, 0.09f, Lit(side < 0 ? kPink : kYellow));
    }
    return desk.Build();
}

Model Loudspeaker() {
    ModelBuilder speaker;
    speaker.Box({0, 0.6f, 0}, {0.75f, 1.2f, 0.6f}, kCharcoal).Bevel(0.08f);
    // Each pair is a height and a radius, not a point: the larger cone is at 0.38, the smaller at
    // 0.9.
    for (const Vec2& cone : {Vec2(0.38f, 0.25f), Vec2(0.9f, 0.15f)}) {
        speaker.Torus({0, cone.x, 0.3f}, cone.y, 0.035f, Surface::Glowing(kGem)).Turn(90, 0, 0);
        speaker.Sphere({0, cone.x, 0.27f}, cone.y * 0.45f, kSilver);
    }
    return speaker.Build();
}

Model BackBar(float width) {
    ModelBuilder bar;
    bar.Box({0, 0.85f, -0.15f}, {width, 1.7f, 0.12f}, Bright(Surface::Stripes(kBamboo, kStraw, 0.16f)));
    for (int shelf = 0; shelf < 2; ++shelf) {
        const float y = 0.55f + 0.5f * float(shelf);
        bar.Box({0, y - 0.03f, 0.06f}, {width - 0.3f, 0.06f, 0.34f}, kDarkWood).Bevel(0.02f);
        // At 0.27 apart, 2.6 bottles per unit fill about 70% of the width, which keeps them on the
        // board: a width of 2 gives 5. The upper shelf starts two flavours later.
        AddBottles(bar, {0, y, 0.08f}, int(width * 2.6f), 2 * shelf);
    }
    for (float side : kSides) bar.Cylinder({side * width / 2, 1.0f, 0}, 0.1f, 2.0f, kWood);
    bar.Box({0, 2.05f, -0.15f}, {width + 0.7f, 0.2f, 1.1f}, kThatch).Bevel(0.1f).Turn(24, 0, 0);
    bar.Add(Pineapple(), {0, 2.2f, -0.3f}, 0, 2.0f);
    bar.Shade({0, 0, 0}, {width, 0.4f});
    return bar.Build();
}

Model DiningSet(Color color) {
    ModelBuilder set;
    set.Add(furniture::RoundTable(0.5f, kWhite));
    for (float side : kSides) {
        set.Add(furniture::Chair(color, kBamboo), {side * 0.85f, 0, 0}, -side * 90);
        set.Add(Cocktail(color), {side * 0.28f, furniture::kTableHeight, 0.15f});
    }
    set.Add(Parasol(color));
    return set.Build();
}

Model VendingMachine(Color color) {
    ModelBuilder machine;
    machine.Box({0, 0.75f, 0}, {1.15f, 1.5f, 0.7f}, Lit(color, 0.3f)).Bevel(0.09f);
    machine.Box({0, 0.96f, 0.32f}, {0.93f, 0.86f, 0.08f}, Surface::Glowing(kAqua));
    // The bottles are centred on the front of the lit panel, at 0.32 + 0.04 = 0.36, so half of
    // each stands out of it.
    for (int row = 0; row < 2; ++row) AddBottles(machine, {0, 0.58f + 0.4f * float(row), 0.36f}, 3, 2 * row);
    machine.Box({0.1f, 0.26f, 0.34f}, {0.6f, 0.2f, 0.06f}, kInk);
    machine.Sphere({-0.38f, 0.28f, 0.35f}, 0.07f, Surface::Glowing(kYellow));
    machine.Star({0, 1.51f, 0}, 0.25f, 0.05f, kWhite).Turn(-90, 0, 0);
    machine.Shade({0, 0, 0}, {1.1f, 0.7f});
    return machine.Build();
}

Model SodaShelf() {
    ModelBuilder shelf;
    shelf.Box({0, 0.5f, -0.22f}, {1.3f, 1.0f, 0.08f}, kWood);
    for (int step = 0; step < 2; ++step) {
        // The back step is 0.34 higher and 0.28 further back. That equals the depth of a step, so
        // the two meet without a gap.
        const Vec3 top{0, 0.28f + 0.34f * float(step), 0.18f - 0.28f * float(step)};
        shelf.Box({0, top.y / 2, top.z}, {1.3f, top.y, 0.28f}, kPaleWood);
        AddBottles(shelf, top, 4, step);
    }
    shelf.Shade({0, 0, 0}, {1.3f, 0.6f});
    return shelf.Build();
}

}  // namespace content::resort
