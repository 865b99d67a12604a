/*
 * Builds the loungers for two, with their parasols and towels, from one table of styles indexed by
 * model number. Every model shares the same seat and backrest, and differs in its colours and in
 * one function that adds its ornaments. Whatever lies on the bed is placed through the same two
 * helpers, one for points on the tilted backrest and one for sheets that bend at the hinge, so
 * cushions and towels follow one shape. The parasol comes as a separate stand and canopy, which
 * the picture puts together.
 */
#include "content/art/pool/Sunbeds.h"

#include "content/art/pool/Colors.h"
#include "content/art/pool/Seaside.h"

namespace content::resort {
using namespace palette;

namespace {

// Degrees by which the backrest is tilted up from flat. The rear legs in `Sunbed` have a fixed
// height that suits this angle.
constexpr float kRecline = 27;
constexpr float kTop = kSunbedHips.y;
/// Where the backrest leaves the seat.
constexpr float kHinge = 0.08f;

// `adorn` is called without a check, so it must not be null: a model with no ornaments names
// `Bare`.
struct Style {
    Color frame;
    Surface cushion;
    Color canopy;
    Color trim;
    void (*adorn)(ModelBuilder&);
};

/// The point `along` the backrest from its hinge, `lift` above its face.
Vec3 OnBackrest(float x, float along, float lift) {
    // Tilting turns a step toward the head into one that also climbs: 0.46 along the backrest goes
    // 0.41 back and 0.21 up from the hinge.
    return Vec3(x, kTop, kHinge) + engine::Euler(kRecline, 0, 0) * Vec3(0, lift, -along);
}

void Bare(ModelBuilder&) {}

void Armrests(ModelBuilder& bed) {
    for (float side : kSides) {
        bed.Capsule({side * 0.97f, 0.52f, -0.3f}, {side * 0.97f, 0.52f, 0.4f}, 0.06f, kWood);
        bed.Capsule({side * 0.97f, 0.52f, 0.4f}, {side * 0.97f, 0.2f, 0.52f}, 0.055f, kWood);
    }
}

void LifeRings(ModelBuilder& bed) {
    bed.Box({0, 0.6f, -0.9f}, {2.0f, 0.8f, 0.1f}, Bright(Surface::Planks(kWhite, kSky, 0.2f)));
    // A life ring is modelled lying flat, so 70 degrees brings it nearly upright against the
    // board.
    bed.Add(LifeRing(), {0, 1.08f, -0.82f}, Vec3(70, 0, 0));
}

void BambooScreen(ModelBuilder& bed) {
    for (int i = -4; i <= 4; ++i) {
        // The tops form a curve, from 1.3 in the middle to about 1.01 at the ends. The canes are
        // as far apart as they are thick, 0.22, so they stand edge to edge.
        const float height = 1.3f - 0.018f * float(i * i);
        bed.Cylinder({0.22f * float(i), height / 2, -0.9f}, 0.11f, height, i % 2 ? kBamboo : kStraw);
    }
    for (float side : kSides) bed.Sphere({side * 0.85f, 1.0f, -0.76f}, 0.13f, kPink);
}

void Scallop(ModelBuilder& bed) {
    for (int i = -3; i <= 3; ++i) {
        // Seven ribs fan out 23 degrees apart, from -69 to 69, leaning back by 18. The same angles
        // place a rib's centre and turn the rib itself; if they differed, the ribs would no longer
        // meet at the hub.
        const Vec3 angles{-18, 0, -23.0f * float(i)};
        const Vec3 centre = Vec3(0, 0.5f, -0.85f) + engine::Euler(angles) * Vec3(0, 0.52f, 0);
        bed.Ellipsoid(centre, {0.24f, 0.58f, 0.1f}, Lit(i % 2 ? kBlossom : kRose, 0.35f)).Turn(angles.x, 0, angles.z);
    }
    for (float side : kSides) bed.Sphere({side * 0.95f, 0.36f, 0.75f}, 0.14f, Lit(kWhite));
}

void Throne(ModelBuilder& bed) {
    bed.Box({0, 0.68f, -0.9f}, {2.0f, 1.0f, 0.14f}, kGold).Bevel(0.07f);
    bed.Box({0, 0.72f, -0.85f}, {1.76f, 0.74f, 0.12f}, Bright(Surface::Diamonds(kPurple, kLilac, 0.2f)));
    bed.Star({0, 1.36f, -0.88f}, 0.3f, 0.12f, Lit(kGold));
    for (float x : kSides) {
        // Each pair holds a post's z and its height: low ones at the feet, tall ones at the head.
        for (const Vec2& post : {Vec2(0.75f, 0.45f), Vec2(-0.88f, 1.25f)}) {
            bed.Cylinder({x * 0.98f, post.y / 2, post.x}, 0.06f, post.y, kGold);
            bed.Sphere({x * 0.98f, post.y + 0.06f, post.x}, 0.11f, kGold);
        }
    }
}

void Rainbow(ModelBuilder& bed) {
    float radius = 0.92f;
    for (Color band : {kPink, kYellow, kGreen, kBlue}) {
        bed.Torus({0, 0.55f, -0.92f}, radius, 0.08f, Lit(band)).Turn(80, 0, 0);
        // Less than a band's thickness of 0.16, so neighbouring bands overlap by 0.02 and leave no
        // gap.
        radius -= 0.14f;
    }
    for (float side : kSides) {
        for (float z : {-0.75f, -0.3f, 0.15f, 0.6f}) bed.Sphere({side * 0.93f, 0.3f, z}, 0.24f, Lit(kWhite, 0.4f));
    }
}

// A row's position is the model number that saves rely on, so add new rows at the end and never
// reorder them. Raise `kSunbedModels` along with the table, since a row left out would have a null
// `adorn`.
const Style& StyleOf(int model) {
    static constexpr std::array<Style, kSunbedModels> kStyles{{
        {kWood, Surface::Stripes(kOrange, kButter, 0.14f), kOrange, kCream, Armrests},
        {kWhite, Surface::Stripes(kRoyal, kWhite, 0.14f), kRoyal, kWhite, LifeRings},
        {kBamboo, Surface::Dots(kGreen, kMint, 0.22f), kStraw, kBamboo, BambooScreen},
        {kWhite, Surface::Plain(kTeal), kTeal, kWhite, Bare},
        {kRose, Surface::Dots(kPink, kRose, 0.22f), kPink, kRose, Scallop},
        {kGold, Surface::Diamonds(kPurple, kPurple.Lighter(0.2f), 0.22f), kPurple, kGold, Throne},
        {kWhite, Surface::Dots(kSky, kWhite, 0.25f), kYellow, kCoral, Rainbow},
    }};
    // Throws for a number outside the table; a negative one becomes a huge index and throws as
    // well.
    return kStyles.at(std::size_t(model));
}

/// A sheet that follows the seat and the backrest, its top `lift` above theirs.
void Drape(ModelBuilder& bed, float x, float width, float lift, float thickness, const Paint& paint) {
    // Turns the height of the top into that of the centre: a cushion 0.12 thick with `lift` 0 is
    // centred 0.06 below the surface. The two boxes each run 0.03 past the hinge, which closes the
    // bend.
    const float middle = lift - thickness / 2;
    bed.Box({x, kTop + middle, kHinge + 0.33f}, {width, thickness, 0.72f}, paint).Bevel(thickness / 2);
    bed.Box(OnBackrest(x, 0.46f, middle), {width, thickness, 0.98f}, paint).Bevel(thickness / 2).Turn(kRecline, 0, 0);
}

}  // namespace

Model Sunbed(int model) {
    const Style& style = StyleOf(model);
    ModelBuilder bed;
    for (float side : kSides) {
        const float x = side * kSunbedHips.x;
        Drape(bed, x, 0.9f, -0.09f, 0.09f, style.frame);
        Drape(bed, x, 0.78f, 0, 0.12f, style.cushion);
        bed.Box(OnBackrest(x, 0.76f, 0.03f), {0.55f, 0.12f, 0.26f}, kWhite).Bevel(0.06f).Turn(kRecline, 0, 0);
        bed.Box({x, 0.1f, 0.62f}, {0.84f, 0.2f, 0.1f}, style.frame);
        // At z = -0.6 the backrest's face is about 0.69 high and the frame's underside 0.2 lower,
        // so a leg of 0.48 just meets it.
        bed.Box({x, 0.24f, -0.6f}, {0.84f, 0.48f, 0.1f}, style.frame);
    }
    style.adorn(bed);
    bed.Shade({0, 0, 0}, kSunbedSize - 0.2f);
    return bed.Build();
}

Model ParasolStand(int model) {
    const Style& style = StyleOf(model);
    ModelBuilder stand;
    stand.Cylinder({0, 0.05f, 0}, 0.2f, 0.1f, style.frame);
    stand.Cylinder({0, kParasolHeight / 2, 0}, 0.035f, kParasolHeight, style.frame);
    stand.Cylinder({0, 0.45f, 0}, 0.33f, 0.06f, kWhite);
    // The table's top is at 0.45 + 0.03 = 0.48, where the glass stands.
    stand.Add(Cocktail(style.canopy), {0.08f, 0.48f, 0.19f});
    stand.Sphere({0, kParasolHeight + 0.03f, 0}, 0.07f, kGold);
    return stand.Build();
}

Model ParasolCanopy(int model) { return Canopy(0.85f, StyleOf(model).canopy, StyleOf(model).trim); }

Model SpreadTowel() {
    ModelBuilder towel;
    // Already at the height and depth of the seat, so it needs moving only sideways, by
    // `kSunbedHips.x` toward either half. Its top is 0.02 above the cushion.
    Drape(towel, 0, 0.62f, 0.02f, 0.03f, Surface::Stripes(kTowel, kWhite, 0.155f));
    return towel.Build();
}

Model UsedTowel() {
    const Color damp = kTowel.Darker(0.15f);
    ModelBuilder mess;
    mess.Box({0.05f, kTop + 0.04f, 0.45f}, {0.6f, 0.08f, 0.5f}, Surface::Stripes(damp, kSilver, 0.12f)).Turn(0, 24, 0);
    mess.Capsule({-0.26f, kTop + 0.1f, 0.42f}, {0.14f, kTop + 0.12f, 0.24f}, 0.1f, damp);
    mess.Box({0.14f, 0.24f, 0.79f}, {0.36f, 0.3f, 0.05f}, damp).Turn(-14, 8, 10);
    // With no lift, the heaps of sand are half sunk in the backrest and show only as low mounds.
    mess.Ellipsoid(OnBackrest(0.08f, 0.4f, 0), {0.24f, 0.04f, 0.16f}, kSand).Turn(kRecline, 0, 0).NoShadow();
    mess.Ellipsoid(OnBackrest(-0.1f, 0.27f, 0), {0.14f, 0.035f, 0.12f}, kSand).Turn(kRecline, 0, 0).NoShadow();
    mess.Add(Cocktail(kLime), {-0.1f, 0.07f, 1.0f}, Vec3(0, 30, 80));
    mess.Disc({-0.36f, 0.02f, 1.08f}, 0.2f, kLime);
    return mess.Build();
}

engine::Sprite SunbedPicture(int model) {
    const Vec3 beside{-1.3f, 0, -0.4f};
    ModelBuilder picture;
    picture.Add(Sunbed(model));
    picture.Add(ParasolStand(model), beside);
    // The canopy hangs from its tip, so it goes at the top of the pole.
    picture.Add(ParasolCanopy(model), beside + engine::kUp * kParasolHeight);
    return engine::Sprite::Thumbnail(picture.Build(), 18, 30);
}

}  // namespace content::resort
