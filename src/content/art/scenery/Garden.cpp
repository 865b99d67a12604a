/*
 * Builds plants and outdoor pieces from primitive shapes. Each public function fills its own
 * ModelBuilder and returns the result of `Build`, so calls share no state. The helpers add parts
 * to the caller's builder: `AddLeaf` serves `AddRosette`, which serves both the potted plants and
 * the palm tree, and `AddCrown` carries three of the tree styles. Boxes, cylinders and ellipsoids
 * are given by their middle, so one of height h stands on the ground with its centre at h / 2.
 */
#include "content/art/scenery/Garden.h"

namespace content::garden {
using namespace palette;

namespace {

/// A leaf that grows from `root`, heading `yaw` degrees round and leaning `lean` degrees from upright.
void AddLeaf(ModelBuilder& plant, Vec3 root, float yaw, float lean, Vec2 size, Color color) {
    // The centre lies half a leaf's length from `root` along the lean, so the inner tip stays on
    // the root. Past 90 degrees the cosine is negative and the leaf droops: at lean 95 and length
    // 1.45 the far tip hangs 1.45 * 0.087 = 0.13 below the root.
    const float angle = glm::radians(lean);
    const Vec3 centre = root + Around(yaw, std::sin(angle), std::cos(angle)) * (size.y / 2);
    plant.Ellipsoid(centre, {size.x / 2, size.y / 2, size.x / 6}, color).Turn(lean, yaw, 0);
}

// The ring starts at `lean`, not 0, which turns two rosettes of different lean against each other
// on one root. Five leaves at lean 44 stand at 44, 116, 188, 260 and 332 degrees, and the second
// and fourth lean 9 more.
void AddRosette(ModelBuilder& plant, Vec3 root, int leaves, float lean, Vec2 size, Color color) {
    for (int i = 0; i < leaves; ++i) {
        AddLeaf(plant, root, lean + 360.0f * float(i) / float(leaves), lean + float(i % 2) * 9, size, color);
    }
}

void AddFlower(ModelBuilder& bed, Vec3 at, Color petals) {
    bed.Ellipsoid(at, {0.115f, 0.03f, 0.115f}, petals).Turn(18, 0, 0).NoShadow();
    // Yellow petals get an orange heart, since a yellow one would vanish into them.
    bed.Sphere(at + Vec3(0, 0.025f, 0.008f), 0.048f, petals == kYellow ? kOrange : kYellow).NoShadow();
}

void AddCrown(ModelBuilder& tree, Color color) {
    tree.Cylinder({0, 0.65f, 0}, 0.2f, 1.3f, kDarkWood).Taper(0.65f);
    tree.Ellipsoid({0, 2.0f, 0}, {0.86f, 0.8f, 0.86f}, color);
    // These are the lowest foliage and begin at 1.6 - 0.53 = 1.07. That is above `kClearance` in
    // Place.cpp, so `PlaceSolid` counts only the trunk; lowered past 0.6, they would widen the
    // footprint.
    for (float yaw : {40.0f, 160.0f, 285.0f}) tree.Sphere(Around(yaw, 0.58f, 1.6f), 0.53f, color.Darker(0.05f));
    tree.Sphere({0.2f, 2.5f, 0.15f}, 0.48f, color.Lighter(0.16f));
}

void AddPalm(ModelBuilder& tree) {
    Vec3 top{0.0f};
    for (int i = 0; i < 5; ++i) {
        const Vec3 next = top + Vec3(0.045f * float(i), 0.5f, 0);
        // Each segment overshoots by 0.04 to close the gap at the bend. The sideways step grows
        // with `i`, so the trunk curves: after five segments `top` is at x = 0.045 * 10 = 0.45 and
        // y = 2.5, where the leaves are attached.
        tree.Rod(top, next + Vec3(0, 0.04f, 0), 0.14f - 0.008f * float(i), i % 2 ? kWood : kPaleWood).Taper(1.2f);
        top = next;
    }
    AddRosette(tree, top + Vec3(0, 0.1f, 0), 6, 95, {0.52f, 1.45f}, kLeaf);
    AddRosette(tree, top, 4, 58, {0.42f, 1.1f}, kLightLeaf);
    for (float side : kSides) tree.Sphere(top + Vec3(side * 0.14f, -0.14f, 0.14f), 0.13f, kDarkWood);
}

}  // namespace

Model PottedPlant(PlantStyle style, Color pot) {
    ModelBuilder plant;
    plant.Cylinder({0, 0.18f, 0}, 0.19f, 0.36f, pot).Taper(1.3f);
    plant.Cylinder({0, 0.36f, 0}, 0.28f, 0.1f, pot.Lighter(0.2f));
    // The rim ends at 0.41, so the disc lies just above it instead of flickering against it.
    // Plants start at 0.38, under the disc, which hides their roots.
    plant.Disc({0, 0.415f, 0}, 0.22f, kSoil);
    const Vec3 soil{0, 0.38f, 0};
    switch (style) {
        case PlantStyle::Leafy:
            AddRosette(plant, soil, 5, 44, {0.26f, 0.66f}, kLeaf);
            AddRosette(plant, soil, 3, 14, {0.22f, 0.78f}, kLightLeaf);
            break;
        case PlantStyle::Palm:
            plant.Cylinder({0, 0.7f, 0}, 0.055f, 0.65f, kWood);
            AddRosette(plant, {0, 1.0f, 0}, 6, 76, {0.24f, 0.62f}, kLeaf);
            AddRosette(plant, {0, 1.0f, 0}, 3, 32, {0.19f, 0.5f}, kLightLeaf);
            break;
        case PlantStyle::Topiary:
            plant.Cylinder({0, 0.6f, 0}, 0.035f, 0.5f, kDarkWood);
            plant.Sphere({0, 0.85f, 0}, 0.31f, kLeaf);
            plant.Sphere({0, 1.25f, 0}, 0.2f, kLightLeaf);
            break;
        case PlantStyle::Cactus:
            plant.Capsule(soil, {0, 0.9f, 0}, 0.14f, kGreen);
            for (float side : kSides) {
                const float y = 0.66f + side * 0.07f;
                plant.Capsule({0, y - 0.05f, 0}, {side * 0.24f, y, 0}, 0.065f, kGreen);
                plant.Capsule({side * 0.24f, y, 0}, {side * 0.25f, y + 0.17f, 0}, 0.07f, kGreen);
            }
            AddFlower(plant, {0, 1.04f, 0.02f}, kPink);
            break;
    }
    plant.Shade({0, 0, 0}, {0.3f, 0.3f}, 0.28f);
    return plant.Build();
}

Model Tree(TreeStyle style) {
    ModelBuilder tree;
    switch (style) {
        case TreeStyle::Round: AddCrown(tree, kLeaf); break;
        case TreeStyle::Blossom: AddCrown(tree, kBlossom); break;
        case TreeStyle::Fruit:
            AddCrown(tree, kLightLeaf);
            // The two radius and height pairs both lie on the surface of the crown's main
            // ellipsoid, so each fruit is about half sunk. Change them together with `AddCrown`,
            // or the fruit floats or disappears.
            for (int i = 0; i < 5; ++i)
                tree.Sphere(Around(float(i) * 55 - 110, i % 2 ? 0.84f : 0.76f, i % 2 ? 2.15f : 2.36f), 0.1f, kRed);
            break;
        case TreeStyle::Pine:
            tree.Cylinder({0, 0.35f, 0}, 0.17f, 0.7f, kDarkWood);
            // The tiers span 0.55 to 1.65, 1.23 to 2.33 and 1.91 to 3.01, so each hides the narrow
            // tip of the one below.
            for (float tier : {0.0f, 1.0f, 2.0f}) {
                tree.Cylinder({0, 1.1f + tier * 0.68f, 0}, 0.98f - tier * 0.22f, 1.1f,
                              kDarkLeaf.Mixed(kLightLeaf, tier / 5))
                    .Taper(0.12f)
                    .Bevel(0.1f);
            }
            break;
        case TreeStyle::Palm: AddPalm(tree); break;
    }
    tree.Shade({0, 0, 0}, {0.3f, 0.3f}, 0.5f, 0.8f);
    return tree.Build();
}

Model Bush(Color flowers) {
    ModelBuilder bush;
    bush.Ellipsoid({0, 0.3f, 0}, {0.46f, 0.42f, 0.44f}, kLeaf);
    for (float side : kSides) bush.Sphere({side * 0.38f, 0.2f, 0.1f}, 0.3f, kLeaf.Mixed(kDarkLeaf, 0.3f + side * 0.3f));
    for (Vec3 at : {Vec3(0.1f, 0.7f, 0.12f), Vec3(-0.2f, 0.56f, 0.28f), Vec3(0.42f, 0.47f, 0.22f)})
        AddFlower(bush, at, flowers);
    bush.Shade({0, 0, 0}, {0.9f, 0.5f});
    return bush.Build();
}

Model Hedge(float length) {
    ModelBuilder hedge;
    // Rounding picks a whole number of lumps and `pitch` then fits them to the length: 2.0 gives 3
    // lumps, 0.667 apart, at -0.667, 0 and 0.667. The minimum of 1 avoids a division by zero on
    // short hedges. At 0.66 of the pitch, the radius makes neighbours overlap.
    const int lumps = std::max(1, static_cast<int>(std::round(length / 0.7f)));
    const float pitch = length / float(lumps);
    for (int i = 0; i < lumps; ++i) {
        const float x = -length / 2 + pitch * (float(i) + 0.5f);
        hedge.Ellipsoid({x, 0.26f, 0}, {pitch * 0.66f, i % 2 ? 0.36f : 0.4f, 0.38f},
                        i % 2 ? kLeaf : kLeaf.Mixed(kDarkLeaf, 0.4f));
        AddFlower(hedge, {x + (i % 3 ? 0.1f : -0.12f), i % 2 ? 0.59f : 0.62f, 0.13f}, i % 2 ? kWhite : kBlossom);
    }
    hedge.Shade({0, 0, 0}, {length, 0.55f});
    return hedge.Build();
}

Model FlowerBed(Vec2 size, Color flowers) {
    ModelBuilder bed;
    bed.Box({0, 0.09f, 0}, {size.x, 0.18f, size.y}, kCream).Bevel(0.06f);
    bed.Box({0, 0.17f, 0}, {size.x - 0.22f, 0.2f, size.y - 0.22f}, kDarkLeaf).Bevel(0.1f);
    // A margin of 0.15 stays free on each side, and rounding down keeps flowers at least 0.3 apart
    // unless the minimum of 1 applies. A bed of 1.4 by 0.8 gets 3 by 1 flowers, with pitches 0.367
    // and 0.5, at x = -0.367, 0 and 0.367.
    const glm::ivec2 count = glm::max(glm::ivec2((size - 0.3f) / 0.3f), 1);
    const Vec2 pitch = (size - 0.3f) / Vec2(count);
    for (int i = 0; i < count.x; ++i) {
        for (int k = 0; k < count.y; ++k) {
            const Vec2 at = pitch * (Vec2(i, k) + 0.5f - Vec2(count) / 2.0f);
            const bool odd = (i + k) % 2 == 1;
            AddFlower(bed, {at.x, odd ? 0.3f : 0.35f, at.y}, odd ? flowers.Lighter(0.6f) : flowers);
        }
    }
    bed.Shade({0, 0, 0}, size, 0.2f);
    return bed.Build();
}

Model Tuft(Color flowers) {
    ModelBuilder tuft;
    tuft.Dome({0, 0, 0}, {0.24f, 0.1f, 0.19f}, kGrass.Mixed(kLeaf, 0.6f)).NoShadow();
    AddFlower(tuft, {0.12f, 0.15f, 0.05f}, flowers);
    AddFlower(tuft, {-0.13f, 0.12f, -0.03f}, flowers);
    return tuft.Build();
}

Model Rock() {
    ModelBuilder rock;
    // The box reaches 0.1 below the ground, so that its tilt does not lift an edge into view.
    rock.Box({0, 0.12f, 0}, {0.7f, 0.44f, 0.56f}, kGrout).Bevel(0.19f).Turn(8, 20, 6);
    rock.Ellipsoid({0.42f, 0.05f, 0.22f}, {0.2f, 0.15f, 0.17f}, kPavement);
    rock.Shade({0, 0, 0}, {0.55f, 0.4f});
    return rock.Build();
}

Model Fence(float length, Color color) {
    ModelBuilder fence;
    // There is one more post than gaps, so both ends get one: a length of 2.2 gives 4 gaps of 0.55
    // and 5 posts. The end posts are centred on the ends and stick out by half their width.
    const int gaps = std::max(1, static_cast<int>(std::round(length / 0.5f)));
    for (int i = 0; i <= gaps; ++i) {
        fence.Box({length * (float(i) / float(gaps) - 0.5f), 0.33f, 0}, {0.17f, 0.7f, 0.12f}, Lit(color, 0.4f))
            .Bevel(0.055f);
    }
    for (float y : {0.22f, 0.48f}) fence.Box({0, y, -0.03f}, {length, 0.09f, 0.07f}, color.Darker(0.06f)).Bevel(0);
    return fence.Build();
}

Model StreetLamp() {
    ModelBuilder lamp;
    lamp.Cylinder({0, 0.18f, 0}, 0.17f, 0.36f, kNavy).Taper(0.5f);
    lamp.Cylinder({0, 1.0f, 0}, 0.05f, 1.7f, kNavy);
    lamp.Cylinder({0, 1.84f, 0}, 0.1f, 0.1f, kGold).Taper(1.5f);
    lamp.Sphere({0, 2.06f, 0}, 0.22f, Surface::Glowing(kLampLight));
    lamp.Cone({0, 2.31f, 0}, 0.12f, 0.13f, kGold);
    lamp.Shade({0, 0, 0}, {0.2f, 0.2f}, 0.25f);
    return lamp.Build();
}

Model Fountain() {
    const Surface water = Surface::Water(kWater, kSky, 0.6f);
    ModelBuilder fountain;
    fountain.Cylinder({0, 0.15f, 0}, 1.25f, 0.3f, kPavement);
    fountain.Torus({0, 0.32f, 0}, 1.17f, 0.13f, kWhite);
    // The water lies above the basin's top at 0.3 and below the ring's at 0.45, and its edge is
    // tucked into the ring. The upper disc likewise clears its bowl, which ends at 0.98.
    fountain.Disc({0, 0.33f, 0}, 1.1f, water);
    fountain.Cylinder({0, 0.55f, 0}, 0.22f, 0.6f, kWhite).Taper(0.6f);
    fountain.Cylinder({0, 0.88f, 0}, 0.28f, 0.2f, kWhite).Taper(2.0f);
    fountain.Disc({0, 0.985f, 0}, 0.46f, water);
    fountain.Ellipsoid({0, 1.2f, 0}, {0.09f, 0.3f, 0.09f}, kSky);
    for (int i = 0; i < 6; ++i) fountain.Sphere(Around(60.0f * float(i), 0.23f, 1.36f), 0.06f, kSky.Lighter(0.5f));
    fountain.Shade({0, 0, 0}, {1.5f, 1.5f}, 0.6f);
    return fountain.Build();
}

}  // namespace content::garden
