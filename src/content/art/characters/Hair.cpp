/*
 * Builds the hair around a head centred on the origin, in layers: a base over the skull, a fringe,
 * the parts that stand up, and the lengths that hang down. HairModel picks the layers by style and
 * leaves out the raised ones when a hat covers them. The helpers append to the builder they are
 * given, and most place their shapes by angles on the skull, so they follow kHeadRadii.
 */
#include "content/art/characters/Head.h"

namespace content {

namespace {

/// The hair that every style starts from: a shell tipped back, so that it frames the face and covers the nape.
void AddShell(ModelBuilder& hair, Color color, float thickness = 0.03f) {
    ModelBuilder shell;
    shell.Dome({0, 0, 0}, kHeadRadii + thickness, color);
    hair.Add(shell.Build(), {0, 0.01f, 0}, Vec3(-42, 0, 0));
    // Fills in the back of the head. It reaches z = -0.38, beyond the skull at -0.34, but at the
    // front ends at 0.2, well behind the face.
    hair.Ellipsoid({0, -0.03f, -0.09f}, {0.355f, 0.29f, 0.29f}, color);
}

// Two overlapping locks of unequal size, rolled in opposite directions, make the fringe fall to
// one side.
void AddSweptFringe(ModelBuilder& hair, Color color) {
    AddToSkull(hair, 16, 42, {0.22f, 0.105f, 0.075f}, color, 0, -16);
    AddToSkull(hair, -44, 33, {0.14f, 0.085f, 0.065f}, color, 0, 42);
}

void AddPartedFringe(ModelBuilder& hair, Color color) {
    // Both the yaw and the roll change sign with the side, which mirrors the two halves about the
    // parting.
    for (float side : kSides) AddToSkull(hair, side * 34, 36, {0.21f, 0.1f, 0.07f}, color, 0, side * -33);
}

// Lean is measured in degrees from straight up, towards the given yaw; a negative lean points the
// opposite way.
void AddSpike(ModelBuilder& hair, float yaw, float lean, float length, Color color) {
    const float angle = glm::radians(lean);
    // The base stays 0.32 from the middle of the head for every length, so the root is buried in
    // the skull, whose smallest radius is 0.335. A spike 0.22 long has its centre at 0.43 and its
    // tip at 0.54.
    const Vec3 centre = Around(yaw, std::sin(angle), std::cos(angle)) * (0.32f + length / 2);
    hair.Cone(centre, 0.115f, length, color).Turn(lean, yaw, 0);
}

// Holds what rises above the skull. HairModel skips all of it under a covering hat, so hair that
// must stay visible there belongs in AddLengths.
void AddCrown(ModelBuilder& hair, const Worn<HairStyle>& worn) {
    const Color color = worn.color;
    switch (worn.style) {
        case HairStyle::Quiff:
            hair.Ellipsoid({0.02f, 0.33f, 0.19f}, {0.22f, 0.13f, 0.2f}, color.Lighter(0.12f)).Turn(-25, 0, -14);
            break;
        case HairStyle::Spiky:
            AddSpike(hair, 0, 30, 0.22f, color);
            for (float side : kSides) {
                AddSpike(hair, side * 65, 36, 0.2f, color);
                AddSpike(hair, side * 150, 26, 0.21f, color);
            }
            break;
        case HairStyle::Curly:
            // The side curls sit lower than the middle one: 48 degrees of rise at yaw 0, 37.6 at
            // 52.
            for (float yaw : {-52.0f, 0.0f, 52.0f}) AddToSkull(hair, yaw, 48 - std::abs(yaw) / 5, Vec3(0.13f), color);
            for (float yaw : {-115.0f, 115.0f, 180.0f}) AddToSkull(hair, yaw, 50, Vec3(0.17f), color, -0.03f);
            break;
        case HairStyle::Afro:
            hair.Ellipsoid({0, 0.16f, -0.15f}, {0.38f, 0.33f, 0.33f}, color);
            for (float degrees : {-80.0f, -42.0f, 0.0f, 42.0f, 80.0f}) {
                const Vec3 out = Around(degrees, 0.31f, 0);
                // Around gives a point on a level circle; using its z as the height stands that
                // circle upright, so the balls arch from one ear over the top to the other.
                hair.Sphere({out.x, out.z + 0.03f, 0.03f}, 0.185f, color);
            }
            break;
        case HairStyle::Mohawk:
            // A row from the forehead to the back of the head, 28 degrees apart; the negative
            // leans lie behind the top.
            for (float lean : {36.0f, 8.0f, -20.0f, -48.0f, -76.0f}) AddSpike(hair, 0, lean, 0.25f, color);
            break;
        case HairStyle::Bun:
            AddToSkull(hair, 180, 66, Vec3(0.16f), color, 0.13f);
            // The tie shares the direction of the bun but has less lift, so it sits between bun
            // and skull.
            AddToSkull(hair, 180, 66, {0.15f, 0.15f, 0.04f}, worn.trim, 0.04f);
            break;
        case HairStyle::TwinBuns:
            for (float side : kSides) {
                AddToSkull(hair, side * 100, 46, Vec3(0.135f), color, 0.12f);
                AddToSkull(hair, side * 100, 46, {0.125f, 0.125f, 0.035f}, worn.trim, 0.04f);
            }
            break;
        default: break;
    }
}

void AddLengths(ModelBuilder& hair, const Worn<HairStyle>& worn) {
    const Color color = worn.color;
    switch (worn.style) {
        case HairStyle::Bob:
            for (float side : kSides) hair.Ellipsoid({side * 0.29f, -0.06f, -0.04f}, {0.145f, 0.27f, 0.26f}, color);
            break;
        case HairStyle::Long:
            hair.Ellipsoid({0, -0.14f, -0.22f}, {0.35f, 0.36f, 0.2f}, color).Turn(20, 0, 0);
            for (float side : kSides) {
                hair.Ellipsoid({side * 0.33f, -0.13f, -0.03f}, {0.1f, 0.33f, 0.17f}, color).Turn(14, 0, side * 4);
            }
            break;
        case HairStyle::Ponytail:
            AddToSkull(hair, 180, 36, {0.095f, 0.095f, 0.05f}, worn.trim, 0.05f);
            hair.Ellipsoid({0, 0.09f, -0.47f}, {0.13f, 0.25f, 0.135f}, color).Turn(22, 0, 0);
            break;
        case HairStyle::Pigtails:
            for (float side : kSides) {
                AddToSkull(hair, side * 102, 18, {0.08f, 0.08f, 0.05f}, worn.trim, 0.04f);
                hair.Ellipsoid({side * 0.49f, -0.02f, -0.09f}, {0.1f, 0.2f, 0.105f}, color).Turn(0, 0, side * 22);
            }
            break;
        default: break;
    }
}

}  // namespace

Model HairModel(const Worn<HairStyle>& worn, bool covered) {
    using enum HairStyle;
    ModelBuilder hair;
    if (worn.style == Horseshoe) {
        // Wider than the skull but only 0.17 high each way from the middle, so it rings the sides
        // and back and leaves the crown bare.
        hair.Ellipsoid({0, 0.0f, -0.11f}, {0.385f, 0.17f, 0.28f}, worn.color);
        for (float side : kSides) AddToSkull(hair, side * 82, 14, {0.12f, 0.1f, 0.07f}, worn.color);
    } else if (worn.style != Bald && worn.style != Mohawk) {
        AddShell(hair, worn.color);
    }
    if (worn.style == Short || worn.style == SidePart || worn.style == Bob || worn.style == Ponytail) {
        AddSweptFringe(hair, worn.color);
    } else if (worn.style == Long || worn.style == Pigtails || worn.style == Bun || worn.style == TwinBuns) {
        AddPartedFringe(hair, worn.color);
    }
    // The raised side of the parting is left out under a hat for the same reason as the crown.
    if (worn.style == SidePart && !covered) AddToSkull(hair, 30, 64, {0.25f, 0.2f, 0.09f}, worn.color, 0.01f);
    if (!covered) AddCrown(hair, worn);
    AddLengths(hair, worn);
    return hair.Build();
}

}  // namespace content
