/*
 * Models a bed in each design, tidy and messy, and the covers for when it is slept in. The design
 * is looked up twice: `BeddingOf` picks the fabrics and `Frame` the woodwork, so a new design
 * needs a case in both. `Bed` builds the frame once and lays two arrangements of the same bedding
 * on it. Every frame ends with the same mattress, and the heights of all the bedding depend on
 * that.
 */
#include "content/art/hotel/Beds.h"

#include "content/art/effects/Effects.h"
#include "content/art/hotel/RoomLayout.h"

namespace content::room {
using namespace palette;

namespace {

// The middles of the head and foot boards, 0.05 inside the ends of the bed. The head is the
// negative one, which is why the loops below test `end < 0` to give it the taller posts.
constexpr float kHead = -kBedSize.y / 2 + 0.05f;
constexpr float kFoot = kBedSize.y / 2 - 0.05f;

struct Bedding {
    Surface duvet;
    Color runner;
    // Stands for the designs that name only a duvet and a runner, such as Plain and Sailor.
    Color pillow = kWhite;
};

Bedding BeddingOf(Design design, Hue hue) {
    const Surface plain = Surface::Plain(hue.strong);
    switch (design) {
        case Design::Plain: return {plain, hue.strong.Lighter(0.25f)};
        case Design::Cottage: return {Surface::Checker(hue.strong, hue.strong.Lighter(0.6f), 0.3f), kCream, kCream};
        case Design::Modern: return {Surface::Plain(kCharcoal.Lighter(0.15f)), hue.strong, hue.pale};
        case Design::Sailor: return {Surface::Stripes(hue.strong, kWhite, 0.22f), kNavy};
        case Design::Grand: return {Surface::Diamonds(hue.strong, hue.strong.Darker(0.15f), 0.3f), kGold, kCream};
        case Design::Royal: return {Surface::Dots(hue.strong.Darker(0.25f), kGold, 0.3f), kWhite, kButter};
        case Design::Sweetheart: return {Surface::Dots(hue.strong, kWhite, 0.28f), kRose, kRose.Lighter(0.5f)};
    }
    // Reached only by a value that no case names. Leaving out a default lets the compiler warn
    // when a new design is missing above.
    return {plain, kWhite};
}

// Spans 0.04 to 0.30 in height, so the mattress, which starts at 0.28, sinks slightly into it and
// leaves no gap.
void AddBase(ModelBuilder& bed, Color color, float bevel = 0.05f) {
    bed.Box({0, 0.17f, 0}, {kBedSize.x, 0.26f, kBedSize.y}, color).Bevel(bevel);
}

void AddCottageFrame(ModelBuilder& bed) {
    AddBase(bed, kPaleWood);
    for (float end : {kHead, kFoot}) {
        const float height = end < 0 ? 1.1f : 0.62f;
        bed.Box({0, height - 0.1f, end}, {1.7f, 0.1f, 0.09f}, kPaleWood);
        for (float side : kSides) {
            bed.Cylinder({side * 0.86f, height / 2, end}, 0.065f, height, kWood);
            bed.Sphere({side * 0.86f, height + 0.05f, end}, 0.095f, kPaleWood);
        }
    }
    // The slats end at 0.65 + 0.325 = 0.975, inside the head rail, whose underside is at 0.95.
    for (float x : {-0.54f, -0.18f, 0.18f, 0.54f}) bed.Box({x, 0.65f, kHead}, {0.14f, 0.65f, 0.05f}, kCream);
}

void AddSailorFrame(ModelBuilder& bed, Hue hue) {
    // The hull takes the place of `AddBase` here. It stands on the floor, and the taper above 1
    // makes it flare toward the top.
    bed.Box({0, 0.21f, 0}, {1.72f, 0.42f, 2.02f}, kWhite).Bevel(0.18f).Taper(1.12f);
    bed.Box({0, 0.2f, 0}, {1.86f, 0.09f, 2.18f}, kRed);
    bed.Box({0, 0.6f, kHead}, {1.8f, 0.6f, 0.12f}, kWood).Bevel(0.06f);
    bed.Cylinder({0, 1.25f, kHead}, 0.04f, 1.3f, kDarkWood);
    bed.Prism({0, 1.38f, kHead + 0.06f}, {1.3f, 0.85f, 0.04f}, kWhite);
    bed.Star({0, 1.25f, kHead + 0.1f}, 0.17f, 0.05f, hue.strong);
    // The pennant's near edge is at x = 0.16 - 0.14 = 0.02, within the mast's radius of 0.04, so
    // it looks tied on.
    bed.Box({0.16f, 1.86f, kHead}, {0.28f, 0.14f, 0.03f}, kRed);
    for (float x : {-0.5f, 0.0f, 0.5f}) bed.Torus({x, 0.33f, 1.1f}, 0.07f, 0.025f, kGold).Turn(90, 0, 0);
}

void AddGrandFrame(ModelBuilder& bed, Hue hue) {
    AddBase(bed, kCream);
    bed.Box({0, 0.7f, kHead}, {1.96f, 1.2f, 0.12f}, kGold).Bevel(0.06f);
    bed.Ellipsoid({0, 1.25f, kHead}, {0.7f, 0.3f, 0.07f}, kGold);
    for (int i = -2; i <= 2; ++i) {
        // Squaring `i` arches the padding: 1.24 in the middle, 1.17 beside it and 0.96 at the
        // edges. The rolls stand 0.34 apart with a radius of 0.17, so they just touch.
        const float top = 1.24f - 0.07f * float(i * i);
        bed.Capsule({0.34f * float(i), 0.5f, kHead + 0.03f}, {0.34f * float(i), top, kHead + 0.03f}, 0.17f,
                    hue.strong.Darker(0.12f))
            .Stretch({1, 1, 0.6f});
    }
    bed.Capsule({-0.8f, 0.42f, kFoot}, {0.8f, 0.42f, kFoot}, 0.11f, kGold);
}

void AddRoyalFrame(ModelBuilder& bed, Hue hue) {
    const Color drape = hue.strong.Darker(0.1f);
    AddBase(bed, kGold);
    bed.Box({0, 0.95f, kHead}, {1.7f, 1.5f, 0.08f}, Surface::Stripes(drape, drape.Lighter(0.2f), 0.14f));
    for (float side : kSides) {
        for (float end : {kHead, kFoot}) {
            const float height = end < 0 ? 1.7f : 0.95f;
            bed.Cylinder({side * 0.88f, height / 2, end}, 0.07f, height, kGold);
            bed.Sphere({side * 0.88f, height + 0.06f, end}, 0.11f, kGem);
        }
        bed.Cylinder({side * 0.76f, 1.1f, kHead + 0.12f}, 0.08f, 1.1f, kWhite).Taper(2.2f);
    }
    bed.Box({0, 1.68f, kHead + 0.08f}, {1.8f, 0.18f, 0.34f}, drape).Bevel(0.08f);
    bed.Cylinder({0, 1.86f, kHead + 0.08f}, 0.24f, 0.18f, kGold).Taper(1.2f);
    // Five points, 72 degrees apart, close the circle. They are laid out about the origin and then
    // moved back over the headboard, to the same z as the band of the crown.
    for (int i = 0; i < 5; ++i)
        bed.Cone(Around(72.0f * float(i), 0.22f, 2.03f) + Vec3(0, 0, kHead + 0.08f), 0.08f, 0.2f, kGold);
}

Model Frame(Design design, Hue hue) {
    ModelBuilder bed;
    bed.Shade({0, 0, 0}, kBedSize);
    switch (design) {
        case Design::Plain:
            AddBase(bed, kWood);
            bed.Box({0, 0.52f, kHead}, {kBedSize.x, 0.9f, 0.13f}, kWood).Bevel(0.06f);
            break;
        case Design::Cottage: AddCottageFrame(bed); break;
        case Design::Modern:
            AddBase(bed, kWhite, 0.1f);
            bed.Box({0, 0.05f, 0}, {1.9f, 0.05f, 2.2f}, Surface::Glowing(hue.pale)).NoShadow();
            for (float x : {-0.62f, 0.0f, 0.62f}) bed.Box({x, 0.62f, kHead}, {0.6f, 0.85f, 0.18f}, kWhite).Bevel(0.09f);
            break;
        case Design::Sailor: AddSailorFrame(bed, hue); break;
        case Design::Grand: AddGrandFrame(bed, hue); break;
        case Design::Royal: AddRoyalFrame(bed, hue); break;
        case Design::Sweetheart:
            AddBase(bed, kWhite, 0.13f);
            // The white heart is larger and 0.07 further back, so it shows as a rim round the pink
            // one. Both are flattened to 0.3 of their depth.
            bed.Add(effects::HeartModel(kWhite), {0, 0.95f, kHead - 0.02f}, Vec3(0), {2.1f, 1.8f, 0.3f});
            bed.Add(effects::HeartModel(kPink), {0, 0.98f, kHead + 0.05f}, Vec3(0), {1.75f, 1.5f, 0.3f});
            break;
    }
    // Added after the switch so that each design gets it. Its top is at 0.48, and the bedding in
    // `Bed` is placed to suit; moving it means moving that too.
    bed.Box({0, 0.38f, 0}, {1.66f, 0.2f, 1.94f}, kWhite).Bevel(0.08f);
    return bed.Build();
}

}  // namespace

Messable Bed(Design design, Hue hue) {
    const Model frame = Frame(design, hue);
    const Bedding bedding = BeddingOf(design, hue);

    ModelBuilder tidy;
    tidy.Add(frame);
    tidy.Box({0, 0.4f, 0.33f}, {1.74f, 0.27f, 1.34f}, bedding.duvet).Bevel(0.1f);
    // The turned-down sheet hides the edge of the duvet, which ends at z = 0.33 - 0.67 = -0.34,
    // between the sheet's -0.39 and -0.17. Its top is at 0.555 and the runner's at 0.5475, both
    // above the duvet's 0.535, so no surfaces coincide and flicker.
    tidy.Box({0, 0.42f, -0.28f}, {1.76f, 0.27f, 0.22f}, kWhite).Bevel(0.09f);
    tidy.Box({0, 0.41f, 0.62f}, {1.77f, 0.275f, 0.26f}, bedding.runner).Bevel(0.09f);
    for (float side : kSides)
        tidy.Box({side * 0.41f, 0.53f, -0.68f}, {0.66f, 0.15f, 0.4f}, bedding.pillow).Bevel(0.075f);

    ModelBuilder messy;
    messy.Add(frame);
    // The duvet is shorter and askew here, with lumps on top and a part hanging over the foot, so
    // the bare mattress shows near the head.
    messy.Box({0.14f, 0.48f, 0.5f}, {1.45f, 0.24f, 0.8f}, bedding.duvet).Bevel(0.12f).Turn(0, 17, -4);
    messy.Ellipsoid({-0.25f, 0.58f, 0.4f}, {0.45f, 0.19f, 0.3f}, bedding.duvet).Turn(0, -25, 0);
    messy.Ellipsoid({0.45f, 0.6f, 0.3f}, {0.34f, 0.16f, 0.24f}, kWhite).Turn(0, 40, 0);
    messy.Box({0.62f, 0.26f, 1.06f}, {0.6f, 0.5f, 0.12f}, bedding.duvet).Bevel(0.06f).Turn(-16, 0, 12);
    messy.Box({-0.36f, 0.54f, -0.55f}, {0.66f, 0.15f, 0.4f}, bedding.pillow).Bevel(0.075f).Turn(0, -28, 0);
    // This pillow has fallen: at z = 1.45 it lies beyond the foot of the bed, with its underside
    // just off the floor.
    messy.Box({-0.75f, 0.1f, 1.45f}, {0.62f, 0.15f, 0.38f}, bedding.pillow).Bevel(0.075f).Turn(0, 35, 0);
    // The stains lie at 0.487, a hair above the mattress top at 0.48; level with it they would
    // flicker.
    messy.Disc({0.4f, 0.487f, -0.45f}, 0.2f, Color::Hex(0xdcc29a));
    messy.Disc({0.6f, 0.487f, -0.2f}, 0.08f, Color::Hex(0xdcc29a));
    return {tidy.Build(), messy.Build()};
}

// Contains no frame, mattress or pillows, so it has to be shown over a bed of the same design and
// hue. It rises to 0.62 + 0.28 = 0.90, against 0.535 for the tidy duvet, which makes room for the
// sleepers and hides that duvet's top.
Model Covers(Design design, Hue hue) {
    const Bedding bedding = BeddingOf(design, hue);
    ModelBuilder covers;
    covers.Box({0, 0.62f, 0.36f}, {1.72f, 0.56f, 1.26f}, bedding.duvet).Bevel(0.24f);
    covers.Capsule({-0.68f, 0.76f, -0.17f}, {0.68f, 0.76f, -0.17f}, 0.15f, kWhite);
    return covers.Build();
}

}  // namespace content::room
