/*
 * Builds the island's structures out of primitive shapes. No state is shared: a local ModelBuilder
 * collects the parts, and Build() turns them into the returned Model. Larger models nest smaller
 * ones through Add, with a place and often a turn and a scale, so a change to the burger or the
 * lighthouse also shows in the restaurant or the islet. Sizes are largely literals that fit one
 * another, so parts that touch have to be changed together.
 */
#include "content/art/island/Landmarks.h"

#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"

namespace content::landmarks {
namespace {

using namespace palette;

// The domes shrink in radius but rise to 2.05, 2.1 and 2.14, so each smaller one breaks through
// the one beneath and shows as a ring of the other colour.
Model Parasol(Color color) {
    ModelBuilder parasol;
    parasol.Cylinder({0, 0.9f, 0}, 0.05f, 1.8f, kWhite);
    parasol.Dome({0, 1.6f, 0}, {1.05f, 0.45f, 1.05f}, color);
    parasol.Dome({0, 1.72f, 0}, {0.78f, 0.38f, 0.78f}, kWhite);
    parasol.Dome({0, 1.88f, 0}, {0.44f, 0.26f, 0.44f}, color);
    return parasol.Build();
}

Model Burger() {
    ModelBuilder burger;
    burger.Cylinder({0, 0.2f, 0}, 1.1f, 0.4f, kBrass).Bevel(0.18f);
    burger.Cylinder({0, 0.55f, 0}, 1.2f, 0.34f, kSoil).Bevel(0.15f);
    burger.Box({0, 0.75f, 0}, {2, 0.08f, 2}, kYellow).Turn(0, 45, 0);
    burger.Cylinder({0, 0.86f, 0}, 1.1f, 0.16f, kRed).Bevel(0.07f);
    burger.Torus({0, 1.0f, 0}, 1.08f, 0.13f, kLime);
    burger.Dome({0, 1.02f, 0}, {1.15f, 0.85f, 1.15f}, kOrange);
    for (int seed = 0; seed < 9; ++seed) {
        // Nine steps of 40 degrees close the circle. The heights follow the top dome: at radius
        // 0.78 its surface is at 1.02 + 0.85 * sqrt(1 - (0.78 / 1.15)^2), about 1.65, and at 0.42
        // it is at about 1.81. If the dome changes, these must too, or the seeds float or sink.
        const Vec3 place = Around(40.0f * float(seed), seed % 2 ? 0.78f : 0.42f, seed % 2 ? 1.65f : 1.81f);
        burger.Ellipsoid(place, {0.1f, 0.04f, 0.06f}, kCream).NoShadow();
    }
    return burger.Build();
}

Model Lounger(Color color) {
    ModelBuilder lounger;
    lounger.Box({0, 0.2f, 0.2f}, {0.75f, 0.16f, 1.2f}, color).Bevel(0.07f);
    lounger.Box({0, 0.42f, -0.6f}, {0.75f, 0.16f, 0.7f}, kWhite).Bevel(0.07f).Turn(40, 0, 0);
    return lounger.Build();
}

Model Sauna() {
    ModelBuilder hut;
    hut.Box({0, 0.9f, 0}, {2.4f, 1.8f, 1.9f}, kWood).Bevel(0.08f);
    for (const float y : {0.45f, 0.9f, 1.35f}) hut.Box({0, y, 0}, {2.44f, 0.05f, 1.94f}, kDarkWood).Bevel(0);
    hut.Prism({0, 2.35f, 0}, {3, 1.1f, 2.4f}, kTeal);
    hut.Box({0, 0.7f, 0.96f}, {0.8f, 1.4f, 0.1f}, Lit(kLampLight));
    hut.Cylinder({0.7f, 2.7f, -0.3f}, 0.18f, 0.8f, kSilver);
    for (const float puff : {0.0f, 1.0f})
        hut.Sphere({0.7f + 0.25f * puff, 3.35f + 0.45f * puff, -0.3f}, 0.22f + 0.1f * puff, Lit(kWhite)).NoShadow();
    return hut.Build();
}

/// Winds down round its tower and ends toward +z.
Model Slide() {
    ModelBuilder slide;
    slide.Cylinder({0, 1.6f, 0}, 0.3f, 3.2f, kWhite);
    slide.Cylinder({0, 3.1f, 0}, 0.85f, 0.2f, kWhite);
    slide.Cone({0, 4.3f, 0}, 0.95f, 0.8f, kPink);
    slide.Cylinder({0, 3.6f, 0}, 0.08f, 1, kWhite);
    constexpr int kBends = 14;
    const auto bend = [](int index) {
        // Angles count back from the last bend, so the exit stays at -20 degrees whatever kBends
        // is. The path drops from 3 to 0.7 over 14 * 36 = 504 degrees, or 1.4 turns.
        return Around(36.0f * float(index - kBends) - 20, 1.0f, 3 - 2.3f * float(index) / kBends);
    };
    for (int i = 0; i < kBends; ++i) slide.Capsule(bend(i), bend(i + 1), 0.32f, i / 2 % 2 ? kYellow : kOrange);
    return slide.Build();
}

}  // namespace

Model Restaurant() {
    // The face of the front wall: the house is centred at z = -1.3 and is 3.4 deep. The wall
    // doesn't read this constant, so the two must be kept in step.
    constexpr float kFront = 0.4f;
    ModelBuilder house;
    house.Box({0, 0.06f, 0}, {8, 0.12f, 6.8f}, kPeach).Bevel(0.06f);
    house.Box({0, 1.6f, -1.3f}, {6.6f, 3.2f, 3.4f}, kCream).Bevel(0.14f);
    house.Box({0, 0.35f, -1.3f}, {6.7f, 0.6f, 3.5f}, kTerracotta);
    house.Box({0, 3.25f, -1.3f}, {7.1f, 0.3f, 3.9f}, kWhite).Bevel(0.1f);
    house.Box({0, 3.7f, -1.3f}, {6.8f, 0.7f, 3.6f}, kRed).Bevel(0.12f).Taper(0.82f);
    house.Add(Burger(), {0, 4, -1.3f}, 0, 1.2f);
    house.Box({0, 1.05f, kFront}, {1.3f, 2, 0.2f}, kDarkWood);
    house.Box({0, 1.3f, kFront + 0.05f}, {0.9f, 1.1f, 0.16f}, Lit(kLampLight));
    for (int stripe = -6; stripe <= 6; ++stripe) {
        const float x = 0.5f * float(stripe);
        // A negative odd stripe leaves -1, which still counts as true, so the colours alternate
        // across zero.
        const Color cloth = stripe % 2 ? kWhite : kGreen;
        house.Box({x, 2.7f, kFront + 0.35f}, {0.5f, 0.1f, 0.9f}, cloth).Turn(28, 0, 0);
        house.Ellipsoid({x, 2.44f, kFront + 0.75f}, {0.25f, 0.2f, 0.05f}, cloth);
    }
    for (const float side : kSides) {
        house.Box({side * 2, 1.4f, kFront}, {1.9f, 1.3f, 0.14f}, kWhite);
        house.Box({side * 2, 1.4f, kFront + 0.04f}, {1.66f, 1.06f, 0.12f}, Lit(kSky, 0.5f));
        const Vec3 table{side * 2.3f, 0.12f, 2.3f};
        house.Add(furniture::RoundTable(0.55f, kWhite), table);
        house.Add(furniture::FlowerVase(), table + engine::kUp * furniture::kTableHeight);
        for (const float end : kSides) house.Add(furniture::Chair(kRed), table + Vec3(end * 0.95f, 0, 0), -end * 90);
        house.Add(garden::PottedPlant(garden::PlantStyle::Topiary), {side * 3.6f, 0.12f, 0.8f});
    }
    return house.Build();
}

Model Pool() {
    constexpr float kDeck = 0.3f;
    ModelBuilder spa;
    spa.Box({0, kDeck / 2, 0}, {9, kDeck, 7}, kFloorLight).Bevel(0.14f);
    // The basin's top is at 0.35, just under the water at 0.36. Raised any further, it would cover
    // the surface.
    spa.Box({kPoolWater.x, kDeck - 0.05f, kPoolWater.z}, {6, 0.2f, 4.1f}, kRoyal);
    spa.Quad(kPoolWater, {5.6f, 3.7f}, Surface::Water(kWater, kWhite, 0.3f));
    for (const float side : kSides) {
        spa.Box(kPoolWater + Vec3(side * 2.9f, 0, 0), {0.34f, 0.2f, 4.2f}, kWhite).Bevel(0.09f);
        spa.Box(kPoolWater + Vec3(0, 0, side * 1.95f), {6.1f, 0.2f, 0.34f}, kWhite).Bevel(0.09f);
    }
    spa.Torus(kPoolWater + Vec3(-2, 0.08f, 1.1f), 0.34f, 0.15f, kPink);
    spa.Sphere(kPoolWater + Vec3(2.1f, 0.15f, 1.2f), 0.26f, kYellow);
    spa.Add(Slide(), {2.9f, 0, -2});
    spa.Add(Sauna(), {-2.8f, kDeck, -2.3f});
    spa.Add(garden::Tree(garden::TreeStyle::Palm), {-0.4f, kDeck, -2.6f}, 30, 1.1f);
    spa.Add(Lounger(kCoral), {-3.4f, kDeck, 0.9f}, 90);
    spa.Add(Lounger(kPurple), {-3.4f, kDeck, 2.3f}, 90);
    return spa.Build();
}

Model Islet() {
    ModelBuilder islet;
    islet.Cylinder({0, 0.1f, 0}, 4, 0.2f, kWater);
    islet.Dome({0, 0.2f, 0}, {3.3f, 0.5f, 3.3f}, kButter);
    // The sand is about 0.65 high here, so a foot at 0.5 is buried and shows no gap on the curved
    // ground.
    islet.Add(Lighthouse(), {-1.2f, 0.5f, -0.8f}, 0, 0.75f);
    islet.Add(garden::Tree(garden::TreeStyle::Palm), {1.2f, 0.5f, -0.4f}, 0, 1.3f);
    islet.Add(Sunshade(kPink), {0, 0.6f, 1.6f}, 0, 0.8f);
    return islet.Build();
}

Model Lighthouse() {
    constexpr int kBands = 5;
    ModelBuilder tower;
    for (int band = 0; band < kBands; ++band) {
        // Each band narrows by 0.09, and the taper brings its top to the radius of the next one's
        // foot: band 0 goes from 1.1 to 1.01, where band 1 starts. The two uses of 0.09 must stay
        // equal.
        const float radius = 1.1f - 0.09f * float(band);
        tower.Cylinder({0, 0.45f + 0.9f * float(band), 0}, radius, 0.9f, band % 2 ? kWhite : kRed)
            .Taper((radius - 0.09f) / radius)
            .Bevel(0);
    }
    tower.Cylinder({0, 4.58f, 0}, 0.95f, 0.18f, kNavy);
    tower.Cylinder({0, 5.1f, 0}, 0.5f, 0.9f, Surface::Glowing(kYellow));
    tower.Cone({0, 5.9f, 0}, 0.78f, 0.8f, kRed);
    tower.Box({0, 0.45f, 1.0f}, {0.5f, 0.9f, 0.2f}, kNavy).Bevel(0.1f);
    return tower.Build();
}

Model Steps(float height) {
    constexpr int kSteps = 3;
    ModelBuilder steps;
    for (int step = 0; step < kSteps; ++step) {
        // The highest step comes first, at z = 0. A height of 0.9 gives tops of 0.9, 0.6 and 0.3,
        // and the boxes are then lifted by 0.05. They are 0.6 deep but 0.55 apart, so they
        // overlap.
        const float top = height * float(kSteps - step) / kSteps;
        steps.Box({0, top / 2 + 0.05f, 0.55f * float(step)}, {2, top, 0.6f}, step % 2 ? kFloorDark : kCream);
    }
    return steps.Build();
}

Model Pier() {
    ModelBuilder pier;
    for (int plank = -6; plank <= 6; ++plank) {
        const float z = 0.6f * float(plank);
        pier.Box({0, 0.15f, z}, {2, 0.16f, 0.54f}, plank % 2 ? kWood : kPaleWood.Mixed(kWood, 0.5f));
        // Posts go under planks -6, -2, 2 and 6 only. Both signs are tested because the remainder
        // of a negative plank is negative.
        if (plank % 4 != 2 && plank % 4 != -2) continue;
        for (const float side : kSides) pier.Cylinder({side, -0.1f, z}, 0.15f, 1.5f, kDarkWood);
    }
    return pier.Build();
}

Model Sunshade(Color color) {
    ModelBuilder spot;
    spot.Add(Parasol(color), {0.6f, 0, -0.3f}, Vec3(-6, 0, 8));
    spot.Box({-0.4f, 0.03f, 0.5f}, {0.9f, 0.06f, 1.7f}, color.Lighter(0.3f)).Turn(0, 15, 0);
    return spot.Build();
}

}  // namespace content::landmarks
