/*
 * Builds the seats: a sofa in five styles, an armchair, a chair and a stool. `Sofa` picks a
 * style's function from a table, lets it fill the builder, then adds the shade common to all
 * styles. The style functions share `AddFeet`, `AddCushions` and `AddPillow`, and differ in frame,
 * back and arms. Cushion heights on all but the stool derive from `kSeatHeight`, whereas frames
 * use fixed heights, so a change to that constant moves the cushions alone.
 */
#include "content/art/characters/Anatomy.h"
#include "content/art/scenery/Furniture.h"

namespace content::furniture {
using namespace palette;
using anatomy::kSeatHeight;

namespace {

void AddFeet(ModelBuilder& seat, Vec2 spread, float height, Color color) {
    for (float x : kSides) {
        for (float z : kSides) {
            seat.Cylinder({x * spread.x, height / 2, z * spread.y}, 0.035f, height, color).Taper(1.5f).Bevel(0);
        }
    }
}

// The cushions' tops end 0.01 above `kSeatHeight`, because the centre is 0.07 below it and half
// the thickness is 0.08. Each is 0.84 wide and centred 0.43 out, which leaves a 0.02 gap in the
// middle.
void AddCushions(ModelBuilder& sofa, Color color) {
    for (float side : kSides)
        sofa.Box({side * 0.43f, kSeatHeight - 0.07f, 0.1f}, {0.84f, 0.16f, 0.66f}, color).Bevel(0.07f);
}

// `side` is 1 or -1 and also mirrors the turn, so that a pillow at either end faces the middle of
// the sofa while leaning back.
void AddPillow(ModelBuilder& sofa, float side, Color color) {
    sofa.Box({side * 0.68f, 0.53f, -0.06f}, {0.34f, 0.32f, 0.13f}, color).Bevel(0.06f).Turn(-22, side * -28, 0);
}

void AddBench(ModelBuilder& sofa, Color color) {
    AddFeet(sofa, {0.95f, 0.33f}, 0.22f, kWood);
    sofa.Box({0, 0.22f, 0}, {2.1f, 0.08f, 0.82f}, kPaleWood);
    for (float y : {0.48f, 0.7f}) sofa.Box({0, y, -0.37f}, {2.1f, 0.15f, 0.07f}, kPaleWood).Bevel(0.03f);
    for (float side : kSides) {
        sofa.Box({side * 1.02f, 0.5f, -0.38f}, {0.1f, 0.64f, 0.11f}, kWood);
        sofa.Box({side * 1.02f, 0.5f, 0}, {0.12f, 0.07f, 0.8f}, kWood);
        // The front post ends at 0.49, inside the armrest that begins at 0.465, so the joint stays
        // closed.
        sofa.Box({side * 1.02f, 0.36f, 0.33f}, {0.08f, 0.26f, 0.08f}, kWood);
    }
    AddCushions(sofa, color);
}

void AddCosy(ModelBuilder& sofa, Color color) {
    sofa.Box({0, 0.16f, 0}, {2.05f, 0.26f, 0.86f}, color.Darker(0.1f)).Bevel(0.08f);
    sofa.Box({0, 0.48f, -0.32f}, {2.0f, 0.66f, 0.26f}, color).Bevel(0.12f);
    for (float side : kSides) sofa.Box({side * 0.97f, 0.32f, 0}, {0.26f, 0.54f, 0.9f}, color).Bevel(0.12f);
    AddCushions(sofa, kCream);
    AddPillow(sofa, 1, kButter);
}

void AddModern(ModelBuilder& sofa, Color color) {
    AddFeet(sofa, {0.95f, 0.33f}, 0.16f, kBrass);
    sofa.Box({0, 0.2f, 0}, {2.2f, 0.12f, 0.88f}, kWhite);
    sofa.Box({0, 0.42f, -0.39f}, {2.2f, 0.5f, 0.1f}, kWhite);
    for (float side : kSides) {
        // The tilt leans these cushions back against the white panel.
        sofa.Box({side * 0.44f, 0.58f, -0.26f}, {0.85f, 0.46f, 0.2f}, color).Bevel(0.08f).Turn(-12, 0, 0);
        sofa.Capsule({side * 0.98f, 0.39f, -0.2f}, {side * 0.98f, 0.39f, 0.3f}, 0.125f, color.Lighter(0.4f));
    }
    AddCushions(sofa, color);
}

void AddChesterfield(ModelBuilder& sofa, Color color) {
    AddFeet(sofa, {0.95f, 0.34f}, 0.1f, kDarkWood);
    sofa.Box({0, 0.18f, 0}, {2.1f, 0.2f, 0.86f}, color.Darker(0.15f)).Bevel(0.06f);
    sofa.Box({0, 0.48f, -0.31f}, {2.0f, 0.56f, 0.22f}, color).Bevel(0.08f);
    sofa.Capsule({-0.93f, 0.76f, -0.33f}, {0.93f, 0.76f, -0.33f}, 0.13f, color);
    // The studs zigzag: odd `i` sits at 0.58, even at 0.48. For negative odd `i` the remainder is
    // -1, which still counts as true, so both halves match. At z = -0.2 they are half sunk in the
    // front of the back rest.
    for (int i = -3; i <= 3; ++i) sofa.Sphere({0.24f * float(i), i % 2 ? 0.58f : 0.48f, -0.2f}, 0.028f, kGold);
    for (float side : kSides) {
        sofa.Box({side * 0.95f, 0.36f, 0}, {0.2f, 0.36f, 0.84f}, color);
        sofa.Rod({side * 0.96f, 0.54f, -0.4f}, {side * 0.96f, 0.54f, 0.44f}, 0.145f, color);
        sofa.Sphere({side * 0.96f, 0.54f, 0.42f}, 0.055f, kGold);
    }
    AddCushions(sofa, color.Lighter(0.25f));
}

void AddRoyal(ModelBuilder& sofa, Color color) {
    AddFeet(sofa, {0.95f, 0.35f}, 0.16f, kBrass);
    sofa.Box({0, 0.2f, 0}, {2.12f, 0.13f, 0.88f}, kGold).Bevel(0.05f);
    // Each medallion's centre is its radius above 0.14, so all three share a lower edge although
    // the middle one is larger. The middle one spans x = -0.47 to 0.47 and the others begin 0.23
    // out, so they overlap; its z, 0.03 further forward, keeps it in front and the faces from
    // flickering.
    for (float x : {-0.62f, 0.62f, 0.0f}) {
        const float radius = x == 0 ? 0.47f : 0.39f;
        const Vec3 centre{x, 0.14f + radius, x == 0 ? -0.33f : -0.36f};
        sofa.Cylinder(centre, radius, 0.1f, kGold).Turn(90, 0, 0);
        sofa.Ellipsoid(centre + Vec3(0, 0, 0.04f), {radius - 0.06f, radius - 0.06f, 0.11f}, color);
    }
    sofa.Star({0, 1.14f, -0.33f}, 0.14f, 0.09f, kGold);
    for (float side : kSides) {
        sofa.Capsule({side * 0.97f, 0.42f, -0.25f}, {side * 0.97f, 0.42f, 0.27f}, 0.135f, color);
        sofa.Sphere({side * 0.97f, 0.42f, 0.37f}, 0.085f, kGold);
        AddPillow(sofa, side, kCream);
    }
    AddCushions(sofa, color);
}

}  // namespace

Model Sofa(SofaStyle style, Color color) {
    constexpr std::array kMakers{AddBench, AddCosy, AddModern, AddChesterfield, AddRoyal};
    ModelBuilder sofa;
    // The table must follow the order of `SofaStyle`, as the enum value is the index. A value
    // without an entry makes `at` throw.
    kMakers.at(static_cast<std::size_t>(style))(sofa, color);
    sofa.Shade({0, 0, 0}, {kSofaWidth - 0.2f, kSofaDepth - 0.15f});
    return sofa.Build();
}

Model Armchair(Color color) {
    ModelBuilder chair;
    AddFeet(chair, {0.38f, 0.32f}, 0.1f, kWood);
    chair.Box({0, 0.18f, 0}, {0.96f, 0.2f, 0.84f}, color.Darker(0.1f)).Bevel(0.07f);
    chair.Box({0, 0.52f, -0.31f}, {0.92f, 0.7f, 0.24f}, color).Bevel(0.12f).Turn(-6, 0, 0);
    for (float side : kSides) chair.Box({side * 0.43f, 0.35f, 0.02f}, {0.2f, 0.44f, 0.82f}, color).Bevel(0.1f);
    // The arms leave 0.66 between them, so this cushion fits with 0.01 to spare on each side.
    chair.Box({0, kSeatHeight - 0.07f, 0.1f}, {0.64f, 0.16f, 0.64f}, kCream).Bevel(0.07f);
    chair.Shade({0, 0, 0}, {0.85f, 0.7f});
    return chair.Build();
}

Model Chair(Color cushion, Color frame) {
    ModelBuilder chair;
    AddFeet(chair, {0.21f, 0.21f}, 0.28f, frame);
    chair.Box({0, 0.28f, 0}, {0.56f, 0.06f, 0.56f}, frame);
    chair.Box({0, kSeatHeight - 0.04f, 0.01f}, {0.5f, 0.09f, 0.5f}, cushion);
    for (float side : kSides) chair.Box({side * 0.22f, 0.5f, -0.26f}, {0.06f, 0.44f, 0.06f}, frame).Bevel(0.02f);
    chair.Box({0, 0.67f, -0.25f}, {0.56f, 0.26f, 0.1f}, cushion).Bevel(0.05f);
    chair.Shade({0, 0, 0}, {0.4f, 0.4f}, 0.25f, 0.7f);
    return chair.Build();
}

Model Stool(Color cushion, float height) {
    ModelBuilder stool;
    stool.Cylinder({0, 0.025f, 0}, 0.2f, 0.05f, kBrass);
    // The pole runs from the foot's top at 0.05 to `height` - 0.05, inside the cushion. At the
    // default 0.38 that is 0.05 to 0.33, with the cushion from 0.255 to 0.385. `height` must
    // exceed 0.1, or the pole has no length.
    stool.Cylinder({0, height / 2, 0}, 0.04f, height - 0.1f, kBrass);
    stool.Cylinder({0, height - 0.06f, 0}, 0.26f, 0.13f, cushion).Bevel(0.06f);
    stool.Shade({0, 0, 0}, {0.25f, 0.25f}, 0.25f, 0.7f);
    return stool.Build();
}

}  // namespace content::furniture
