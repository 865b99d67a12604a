/*
 * Builds the hats and head ornaments in the space of the head, with the origin at its middle.
 * HatModel places light ornaments straight onto the head and hands the other styles to Headgear,
 * which models them upright; HatModel then tilts the result as a whole. The shapes are sized to
 * stand just outside kHeadRadii, so a larger head would show through them.
 */
#include "content/art/characters/Head.h"

namespace content {
using namespace palette;

namespace {

/// Hats that are modelled upright about the middle of the head and then pushed back off the face.
Model Headgear(const Worn<HatStyle>& worn) {
    const Color color = worn.color;
    const Color trim = worn.trim;
    ModelBuilder hat;
    switch (worn.style) {
        case HatStyle::Pillbox:
            hat.Cylinder({0, 0.43f, 0}, 0.19f, 0.2f, color);
            // The band is 0.01 wider than the hat, so its surface does not coincide with the side.
            // The other banded hats do the same.
            hat.Cylinder({0, 0.37f, 0}, 0.2f, 0.07f, trim).Bevel(0.015f);
            hat.Sphere({0, 0.535f, 0}, 0.04f, trim);
            break;
        case HatStyle::Cap:
            hat.Dome({0, 0.13f, 0}, {0.4f, 0.29f, 0.39f}, color);
            hat.Ellipsoid({0, 0.16f, 0.34f}, {0.27f, 0.035f, 0.22f}, trim).Turn(10, 0, 0);
            hat.Sphere({0, 0.42f, 0}, 0.04f, trim);
            break;
        case HatStyle::PeakedCap:
            // A taper above 1 widens the cylinder towards the top, which gives the overhanging
            // crown of the cap.
            hat.Cylinder({0, 0.33f, 0}, 0.3f, 0.19f, color).Taper(1.25f);
            hat.Cylinder({0, 0.24f, 0}, 0.335f, 0.07f, trim).Bevel(0.015f);
            hat.Ellipsoid({0, 0.21f, 0.29f}, {0.24f, 0.025f, 0.17f}, kInk);
            hat.Star({0, 0.35f, 0.355f}, 0.065f, 0.04f, trim);
            break;
        case HatStyle::SunHat:
            hat.Ellipsoid({0, 0.24f, 0}, {0.54f, 0.04f, 0.5f}, color);
            hat.Dome({0, 0.25f, 0}, {0.29f, 0.23f, 0.29f}, color);
            hat.Cylinder({0, 0.3f, 0}, 0.295f, 0.07f, trim).Bevel(0.015f);
            break;
        case HatStyle::Fedora:
        case HatStyle::TopHat: {
            const bool tall = worn.style == HatStyle::TopHat;
            hat.Ellipsoid({0, 0.26f, 0}, {0.44f, 0.04f, 0.43f}, color);
            // Centre and height change together to keep the foot on the brim: 0.48 - 0.22 = 0.26
            // for the top hat and 0.38 - 0.115 = 0.265 for the fedora.
            hat.Cylinder({0, tall ? 0.48f : 0.38f, 0}, 0.265f, tall ? 0.44f : 0.23f, color).Taper(tall ? 1.1f : 0.85f);
            hat.Cylinder({0, 0.32f, 0}, 0.275f, 0.07f, trim).Bevel(0.015f);
            break;
        }
        case HatStyle::Beanie:
            hat.Dome({0, 0.16f, 0}, {0.38f, 0.31f, 0.37f}, color);
            hat.Cylinder({0, 0.17f, 0}, 0.39f, 0.11f, trim).Bevel(0.05f);
            hat.Sphere({0, 0.52f, 0}, 0.085f, trim);
            break;
        case HatStyle::HardHat:
            hat.Dome({0, 0.16f, 0}, {0.385f, 0.3f, 0.38f}, color);
            hat.Ellipsoid({0, 0.17f, 0.04f}, {0.43f, 0.03f, 0.45f}, color);
            // A narrow dome, taller and longer than the shell, of which just a ridge shows: its
            // top is at 0.49 and that of the shell at 0.46.
            hat.Dome({0, 0.17f, 0}, {0.09f, 0.32f, 0.4f}, trim);
            break;
        case HatStyle::Kerchief:
            hat.Dome({0, 0.15f, 0}, {0.385f, 0.26f, 0.37f}, color);
            for (float side : kSides) {
                hat.Ellipsoid({side * 0.09f, 0.41f, 0.17f}, {0.1f, 0.05f, 0.045f}, trim).Turn(0, 0, side * 30);
            }
            break;
        case HatStyle::Toque:
            hat.Cylinder({0, 0.36f, 0}, 0.25f, 0.22f, trim);
            // Three balls a third of a turn apart. Their centres are about 0.225 from each other,
            // less than the radii together, so they merge into one puffed top.
            for (float yaw : {60.0f, 180.0f, 300.0f}) hat.Sphere(Around(yaw, 0.13f, 0.55f), 0.19f, color);
            break;
        case HatStyle::Crown:
            hat.Cylinder({0, 0.37f, 0}, 0.22f, 0.13f, color).Taper(1.12f).Bevel(0.015f);
            // Five points at steps of 72 degrees, the first at the front. Their bases at y = 0.425
            // sink slightly into the ring, which ends at 0.435.
            for (int i = 0; i < 5; ++i) hat.Cone(Around(72.0f * float(i), 0.19f, 0.5f), 0.065f, 0.15f, color);
            hat.Sphere({0, 0.38f, 0.23f}, 0.045f, trim);
            break;
        default: break;
    }
    return hat.Build();
}

}  // namespace

Model HatModel(const Worn<HatStyle>& worn) {
    ModelBuilder hat;
    switch (worn.style) {
        case HatStyle::MaidBand:
            for (float side : kSides) hat.Ellipsoid({side * 0.16f, 0.34f, 0.1f}, {0.1f, 0.09f, 0.05f}, worn.color);
            hat.Ellipsoid({0, 0.39f, 0.1f}, {0.11f, 0.1f, 0.055f}, worn.color);
            hat.Ellipsoid({0, 0.29f, 0.13f}, {0.25f, 0.08f, 0.07f}, worn.trim);
            break;
        case HatStyle::Bow:
            for (float side : kSides) {
                // The loop farther out is also lower, 0.35 against 0.43, so the bow slopes with
                // the side of the head.
                hat.Ellipsoid({0.14f + side * 0.11f, 0.39f - side * 0.04f, 0.03f}, {0.11f, 0.09f, 0.06f}, worn.color);
            }
            hat.Sphere({0.14f, 0.39f, 0.07f}, 0.05f, worn.trim);
            break;
        case HatStyle::Flower:
            // Each long ellipsoid passes through the centre and makes two opposite petals, so
            // three rolls give six.
            for (float roll : {0.0f, 60.0f, 120.0f})
                AddToSkull(hat, 48, 40, {0.15f, 0.058f, 0.035f}, worn.color, 0.13f, roll);
            // The extra lift brings the centre out in front of the petals.
            AddToSkull(hat, 48, 40, Vec3(0.05f), worn.trim, 0.145f);
            break;
        case HatStyle::Headphones:
            // A torus lies flat until turned; 90 degrees about x stands it up as a band from ear
            // to ear over the top.
            hat.Torus({0, 0.04f, 0}, 0.385f, 0.035f, worn.color).Turn(90, 0, 0);
            for (float side : kSides) AddToSkull(hat, side * 90, -2, {0.125f, 0.135f, 0.085f}, worn.trim, 0.02f);
            break;
        // Tipped to one side instead of being pushed back like the rest.
        case HatStyle::Pillbox: hat.Add(Headgear(worn), {0, 0, 0}, Vec3(2, 0, -10)); break;
        // HatStyle::None also comes through here: Headgear adds no shapes for it, so the result is
        // empty and callers need no test of their own.
        default: hat.Add(Headgear(worn), {0, 0.01f, 0}, Vec3(-16, 0, 0)); break;
    }
    return hat.Build();
}

}  // namespace content
