/*
 * Assembles the spa's props from simple solids: each function fills its own ModelBuilder and
 * returns the result, so calls share nothing but constants. Several pieces are layers for one
 * spot: mud or splatter goes over the tub, hot stones or ashes on the stove, sludge over the pump.
 * Such a layer is modelled in the coordinates of the piece beneath it, height included, and fits
 * only while the two agree on their measurements.
 */
#include "content/art/pool/Spa.h"

#include "content/art/characters/Anatomy.h"
#include "content/art/pool/Colors.h"

namespace content::resort {
using namespace palette;

namespace {

constexpr float kStoveHeight = 0.55f;

// Joins each point to the next, so four bends make three capsules, whose round ends fill the
// corners. The list needs at least one point, because the loop looks one ahead from the start.
void AddPipework(ModelBuilder& model, std::initializer_list<Vec3> bends, float radius, const Paint& paint) {
    for (auto bend = bends.begin(); bend + 1 != bends.end(); ++bend) model.Capsule(bend[0], bend[1], radius, paint);
}

// The outer four stand a quarter turn apart, 1.2 radii out, and the fifth sits 0.8 radii higher
// between them. Neighbours in the ring are about 1.7 radii apart, less than two, so they sink into
// one another.
void AddStones(ModelBuilder& model, Vec3 base, float radius, const Paint& outer, const Paint& middle) {
    for (float yaw : {20.0f, 110.0f, 200.0f, 290.0f}) model.Sphere(base + Around(yaw, radius * 1.2f, 0), radius, outer);
    model.Sphere(base + Vec3(0, radius * 0.8f, 0), radius, middle);
}

// `base` is the middle of the wall's foot. The dark cap is centred on the top edge, so it adds
// 0.05 to `height` and juts out 0.04 on each side.
void AddLogWall(ModelBuilder& sauna, Vec3 base, Vec2 size, float height) {
    sauna.Box(base + Vec3(0, height / 2, 0), {size.x, height, size.y}, Bright(kCedar)).Bevel(0);
    sauna.Box(base + Vec3(0, height, 0), {size.x + 0.08f, 0.1f, size.y + 0.08f}, kDarkWood);
    sauna.Shade(base, size, 0.35f, 0.8f);
}

}  // namespace

Model MudTub(Color trim) {
    ModelBuilder tub;
    tub.Cylinder({0, 0.17f, 0}, kTubRadius - 0.04f, 0.38f, Bright(Surface::Stripes(kWood, kPaleWood, 0.18f)));
    tub.Torus({0, 0.14f, 0}, kTubRadius - 0.04f, 0.035f, trim);
    tub.Torus({0, 0.43f, 0}, kTubRadius - 0.1f, 0.12f, kCream);
    // The rim's tube reaches inward to 0.68 from the middle, so a disc of radius 0.8 ends inside
    // it and shows no edge. The height leaves room for the layers above: splatter at 0.385 and mud
    // at `kMudLevel`, 0.42.
    tub.Disc({0, 0.37f, 0}, kTubRadius - 0.1f, kClearWater);
    AddPipework(tub, {{0, 0, -0.98f}, {0, 1.05f, -0.98f}, {0, 1.1f, -0.55f}, kTubSpout}, 0.06f, kGold);
    tub.Star({0, 1.2f, -0.9f}, 0.15f, 0.07f, trim).Turn(-80, 0, 0);
    for (float side : kSides) {
        const Vec3 candle = Around(side * 125, kTubRadius - 0.1f, 0.6f);
        tub.Cylinder(candle, 0.07f, 0.16f, trim);
        tub.Sphere(candle + Vec3(0, 0.13f, 0), 0.045f, Surface::Glowing(kYellow)).NoShadow();
    }
    tub.Shade({0, 0, 0}, Vec2(kTubRadius), 0.65f);
    return tub.Build();
}

Model MudFilling() {
    ModelBuilder mud;
    mud.Disc({0, kMudLevel, 0}, kTubRadius - 0.1f, Surface::Water(kMud, kMud.Lighter(0.25f), 0.4f));
    return mud.Build();
}

Model MudSplatter() {
    ModelBuilder mess;
    // Lies between the clear water at 0.37 and the mud at 0.42, so it covers the one and would
    // vanish under the other.
    mess.Disc({0, 0.385f, 0}, kTubRadius - 0.1f, Surface::Dots(kMud.Mixed(kLime, 0.2f), kSoil, 0.3f));
    for (float yaw : {-70.0f, -15.0f, 40.0f, 95.0f, 165.0f}) {
        mess.Ellipsoid(Around(yaw, kTubRadius - 0.08f, 0.48f), {0.2f, 0.1f, 0.15f}, kMud).Turn(0, yaw, 0);
        // Each lump on the rim gets a drip down the outside and, 14 degrees further round, a
        // puddle on the floor.
        mess.Capsule(Around(yaw, kTubRadius, 0.42f), Around(yaw, kTubRadius - 0.02f, 0.22f), 0.055f, kMud);
        mess.Dome(Around(yaw + 14, kTubRadius + 0.2f, 0), {0.24f, 0.04f, 0.18f}, kMud).Turn(0, yaw, 0).NoShadow();
    }
    return mess.Build();
}

Model Sauna(Color trim) {
    constexpr float kWall = 0.2f;
    const Vec2 half = kSaunaSize / 2.0f;
    // The front wall's length on each side of the doorway: 1.75 - 0.7 = 1.05. Centred at 1.225,
    // each piece runs from 0.7 to 1.75.
    const float besideDoor = half.x - kSaunaDoorWidth / 2;
    ModelBuilder sauna;
    sauna.Quad({0, -0.005f, 0}, kSaunaSize, Surface::Planks(kPeach, kPaleWood, 0.3f));
    AddLogWall(sauna, {0, 0, -half.y}, {kSaunaSize.x, kWall}, 1.7f);
    sauna.Prism({0, 2.05f, -half.y}, {kSaunaSize.x, 0.65f, kWall}, Bright(kCedar));
    sauna.Cylinder({0, 1.95f, 0.1f - half.y}, 0.17f, 0.06f, Surface::Glowing(kLampLight)).Turn(90, 0, 0);
    for (float side : kSides) {
        AddLogWall(sauna, {side * half.x, 0, 0}, {kWall, kSaunaSize.y}, 0.8f);
        AddLogWall(sauna, {side * (half.x - besideDoor / 2), 0, half.y}, {besideDoor, kWall}, 0.45f);
        // The boards lie along the gable, which rises 0.65 over half the width, 1.75: a slope of
        // about 20.4 degrees. Change the gable or the width and this angle must follow.
        sauna.Box({side * 0.95f, 2.1f, -half.y}, {2.1f, 0.14f, 0.6f}, trim).Turn(0, 0, -side * 20.4f);
        sauna.Cylinder({side * kSaunaDoorWidth / 2, 0.4f, half.y}, 0.12f, 0.8f, kDarkWood);
        sauna.Sphere({side * kSaunaDoorWidth / 2, 0.86f, half.y}, 0.1f, trim);
        sauna.Box({side * 0.47f, anatomy::kSeatHeight, kSaunaBenchZ + 0.05f}, {0.62f, 0.04f, 0.5f}, kWhite);
    }

    // The side walls are centred on the floor's edges, so each takes half its thickness from the
    // room: 3.5 - 0.2 = 3.3 between their inner faces.
    const float bench = kSaunaSize.x - kWall;
    sauna.Box({0, anatomy::kSeatHeight / 2, kSaunaBenchZ}, {bench, anatomy::kSeatHeight, 0.62f}, kPaleWood);
    sauna.Box({0, 0.36f, 0.22f - half.y}, {bench, 0.72f, 0.26f}, kPaleWood);
    sauna.Cylinder({1.3f, 0.5f, kSaunaBenchZ}, 0.14f, 0.24f, kWood).Taper(1.25f);
    sauna.Disc({1.3f, 0.625f, kSaunaBenchZ}, 0.14f, kWater);
    sauna.Cylinder({-1.2f, 1.3f, 0.12f - half.y}, 0.2f, 0.05f, Lit(kWhite)).Turn(90, 0, 0);
    sauna.Box({-1.24f, 1.35f, 0.16f - half.y}, {0.04f, 0.18f, 0.02f}, Lit(kRed)).Bevel(0).Turn(0, 0, 35);

    sauna.Box(kSaunaStove + Vec3(0, kStoveHeight / 2, 0), {0.72f, kStoveHeight, 0.72f}, kSlate).Bevel(0.08f);
    sauna.Box(kSaunaStove + Vec3(0, kStoveHeight, 0), {0.6f, 0.04f, 0.6f}, kCharcoal);
    return sauna.Build();
}

Model HotStones() {
    ModelBuilder stones;
    // The height of the stove is already in here, so the stones go at `kSaunaStove` as it is. The
    // stove's top plate ends at 0.57, and the glow lies 0.01 above it to stay visible.
    stones.Disc({0, kStoveHeight + 0.03f, 0}, 0.3f, Surface::Glowing(kYellow));
    AddStones(stones, {0, kStoveHeight + 0.1f, 0}, 0.15f, Lit(kEmber), Lit(kOrange));
    return stones.Build();
}

Model Ashes() {
    ModelBuilder ashes;
    ashes.Dome({0, kStoveHeight, 0}, {0.24f, 0.1f, 0.22f}, kStone);
    return ashes.Build();
}

Model StonePail() {
    ModelBuilder pail;
    pail.Cylinder({0, 0.11f, 0}, 0.19f, 0.22f, kWood).Taper(1.25f);
    // The taper widens the pail's top to 0.19 * 1.25, about 0.24, and the hoop's radius follows
    // that, not the base.
    pail.Torus({0, 0.2f, 0}, 0.235f, 0.025f, kCharcoal);
    AddStones(pail, {0, 0.22f, 0}, 0.095f, kSlate, Lit(kEmber));
    return pail.Build();
}

Model WaitingBench(Color cushion) {
    ModelBuilder bench;
    bench.Box({0, 0.25f, 0}, {kBenchWidth, 0.1f, 0.62f}, kWood);
    bench.Box({0, 0.33f, 0}, {kBenchWidth - 0.12f, 0.11f, 0.54f}, cushion).Bevel(0.05f);
    bench.Box({0, 0.58f, -0.3f}, {kBenchWidth, 0.26f, 0.08f}, kPaleWood);
    // The ends stand 0.44 high, a little above the cushion's top at 0.385, and pass through its
    // outer edges.
    for (float side : kSides) bench.Box({side * 0.68f, 0.22f, -0.04f}, {0.12f, 0.44f, 0.56f}, kWood);
    bench.Shade({0, 0, 0}, {kBenchWidth, 0.55f});
    return bench.Build();
}

Model StoneLantern() {
    ModelBuilder lantern;
    lantern.Cylinder({0, 0.25f, 0}, 0.22f, 0.5f, kStone).Taper(0.55f);
    lantern.Box({0, 0.53f, 0}, {0.46f, 0.08f, 0.46f}, kStone);
    lantern.Box({0, 0.73f, 0}, {0.32f, 0.34f, 0.32f}, Surface::Glowing(kButter));
    lantern.Box({0, 1.0f, 0}, {0.54f, 0.2f, 0.54f}, kSlate).Taper(0.25f);
    lantern.Sphere({0, 1.14f, 0}, 0.07f, kGold);
    lantern.Shade({0, 0, 0}, {0.35f, 0.35f});
    return lantern.Build();
}

Model Firewood() {
    ModelBuilder wood;
    for (int layer = 0; layer < 3; ++layer) {
        for (int log = 0; log < 4 - layer; ++log) {
            // Rows of 4, 3 and 2 logs. The offset centres each row: the lowest lies at -0.45,
            // -0.15, 0.15 and 0.45, the next at -0.3, 0 and 0.3. Logs 0.3 thick that rest in the
            // gaps below rise by 0.3 * sin 60, about 0.26, a row.
            const Vec3 at{0.3f * (float(log) + float(layer - 3) / 2), 0.15f + 0.26f * float(layer), 0};
            wood.Cylinder(at, 0.15f, 0.7f, kDarkWood).Turn(90, 0, 0);
            // The pale core is 0.02 longer than the log, so it shows at both ends as cut wood.
            wood.Cylinder(at, 0.11f, 0.72f, Lit(kPaleWood, 0.3f)).Bevel(0).Turn(90, 0, 0).NoShadow();
        }
    }
    wood.Shade({0, 0, 0}, {1.2f, 0.7f});
    return wood.Build();
}

Model Pump(Color color) {
    const Vec3 elbow{kPipeOutlet.x, kPipeJoint.y, 0};
    ModelBuilder pump;
    pump.Box({0, 0.05f, 0}, {2.1f, 0.12f, 0.95f}, kStone).Bevel(0.05f);
    pump.Capsule({0.55f, 0.45f, 0}, {0.55f, 0.8f, 0}, 0.38f, Lit(color, 0.25f));
    pump.Torus({0.55f, 0.4f, 0}, 0.38f, 0.04f, kWhite);
    pump.Cylinder({0.55f, 0.78f, 0.36f}, 0.15f, 0.08f, Lit(kWhite)).Turn(70, 0, 0);
    pump.Box({0.58f, 0.82f, 0.4f}, {0.03f, 0.13f, 0.02f}, Lit(kRed)).Bevel(0).Turn(-20, 0, -35);
    // The pipe stops 0.15 above the outlet because its round end adds another 0.12, which leaves
    // the opening just over `kPipeOutlet`.
    AddPipework(pump, {{0.5f, kPipeJoint.y, 0}, elbow, kPipeOutlet + Vec3(0, 0.15f, 0)}, 0.12f, kSilver);
    for (float x : {-0.42f, 0.16f}) pump.Cylinder({x, kPipeJoint.y, 0}, 0.17f, 0.09f, color).Turn(0, 0, 90);
    const Vec3 basin{kPipeOutlet.x, 0.2f, kPipeOutlet.z};
    pump.Cylinder(basin, 0.3f, 0.2f, kWhite);
    pump.Disc(basin + Vec3(0, 0.105f, 0), 0.24f, kClearWater);
    pump.Shade({0, 0, 0}, {2.0f, 0.9f});
    return pump.Build();
}

// Centred on the origin rather than standing on y = 0, so that it can turn about its own hub.
Model ValveWheel() {
    ModelBuilder wheel;
    wheel.Torus({0, 0, 0}, 0.2f, 0.04f, Lit(kRed, 0.3f)).Turn(90, 0, 0);
    for (float roll : {0.0f, 90.0f}) wheel.Box({0, 0, 0}, {0.4f, 0.05f, 0.05f}, kRed).Bevel(0).Turn(0, 0, roll);
    return wheel.Build();
}

// Uses the pump's coordinates, so it belongs at the same place and angle as the pump. The third
// dome is wider than the basin, 0.33 against 0.3, and so hides its clear water.
Model Sludge() {
    const Color slime = kMud.Mixed(kLime, 0.3f);
    ModelBuilder sludge;
    sludge.Dome({-0.3f, 0, 0.55f}, {0.85f, 0.04f, 0.5f}, slime).NoShadow();
    sludge.Dome({0.65f, 0, 0.8f}, {0.3f, 0.04f, 0.22f}, slime).NoShadow();
    sludge.Dome({kPipeOutlet.x, 0.28f, kPipeOutlet.z}, {0.33f, 0.14f, 0.33f}, slime);
    sludge.Ellipsoid(kPipeJoint + Vec3(0, 0.05f, 0), {0.24f, 0.14f, 0.17f}, slime);
    return sludge.Build();
}

}  // namespace content::resort
