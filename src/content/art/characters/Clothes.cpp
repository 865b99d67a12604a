/*
 * Builds the body below the neck out of simple shapes, as separate models for the trunk, an arm, a
 * leg, the seat or skirt alone and a shoe alone. Each public function fills a fresh ModelBuilder
 * from the Look it is given, so calls share no state. The trunk and the seat alone both go through
 * AddBottom, and a leg takes in the whole shoe model. The trunk has its origin at the hips with +z
 * to the front, while arms and legs hang down from an origin at their upper joint.
 */
#include "content/art/characters/Clothes.h"

#include "content/art/characters/Anatomy.h"

namespace content {
using namespace palette;

namespace {

constexpr float kChest = 0.165f;  // How far the shirt front stands from the spine.

/// A band round the trunk, a little proud of the cloth.
void AddBand(ModelBuilder& body, float y, float height, Color color) {
    // The radius shrinks with height to follow the tapered trunk: 0.2225 at y = 0.055, 0.209 at y
    // = 0.19. The depth factor of 0.8, against 0.78 on the trunk, brings the band out in front of
    // the cloth, so the two belong together.
    body.Cylinder({0, y, 0}, 0.228f - y * 0.1f, height, color).Stretch({1, 1, 0.8f}).Bevel(0.012f);
}

void AddPatch(ModelBuilder& body, Vec2 centre, Vec2 size, Color color, float lift = 0.0f) {
    // The centre lies inside the chest and moves back as y grows, because the chest slopes: at y =
    // 0.24 with no lift, z is 0.133. The turn leans the patch back along the same slope.
    body.Box({centre.x, centre.y, kChest - 0.02f - centre.y * 0.05f + lift}, {size.x, size.y, 0.06f}, color)
        .Bevel(0.02f)
        .Turn(-4, 0, 0);
}

void AddCollar(ModelBuilder& body, Color color) { body.Ellipsoid({0, 0.37f, 0}, {0.17f, 0.05f, 0.155f}, color); }

// For Overalls the trunk is the shirt underneath, so it takes the trim, and the main colour is
// left for the bib, waist and straps that AddTop lays over it.
Color TrunkColor(const Look& look) {
    if (look.top.style == TopStyle::Bare || look.top.style == TopStyle::Bikini) return look.skin;
    return look.top.style == TopStyle::Overalls ? look.top.trim : look.top.color;
}

void AddTop(ModelBuilder& body, const Look& look) {
    const Color color = look.top.color;
    const Color trim = look.top.trim;
    // The trunk spans y = 0.01 to 0.41. The heights and depths in the cases below are fitted to
    // it, so resizing it means moving them too.
    body.Cylinder({0, 0.21f, 0}, 0.225f, 0.4f, TrunkColor(look)).Stretch({1, 1, 0.78f}).Taper(0.84f).Bevel(0.08f);
    switch (look.top.style) {
        case TopStyle::Bare: break;
        case TopStyle::TShirt: body.Star({0, 0.19f, kChest}, 0.08f, 0.03f, trim); break;
        case TopStyle::Sweater:
            AddCollar(body, trim);
            AddBand(body, 0.19f, 0.06f, trim);
            break;
        case TopStyle::Striped:
            for (float y : {0.11f, 0.24f}) AddBand(body, y, 0.06f, trim);
            break;
        case TopStyle::Hoodie:
            body.Ellipsoid({0, 0.33f, -0.13f}, {0.2f, 0.11f, 0.14f}, color.Darker(0.1f));
            AddPatch(body, {0, 0.12f}, {0.2f, 0.09f}, trim);
            break;
        case TopStyle::Suit:
        case TopStyle::Waistcoat:
            // The half turn about z points the wedge downward, like the shirt showing in an open
            // neckline.
            body.Prism({0, 0.26f, kChest - 0.03f}, {0.2f, 0.24f, 0.07f}, trim).Turn(-4, 0, 180);
            body.Sphere({0, 0.1f, kChest + 0.005f}, 0.022f, kGold);
            break;
        case TopStyle::Uniform:
            AddCollar(body, trim);
            AddBand(body, 0.055f, 0.04f, trim);
            for (float side : kSides) {
                for (float y : {0.15f, 0.26f}) body.Sphere({side * 0.065f, y, kChest - y * 0.06f}, 0.026f, trim);
            }
            break;
        case TopStyle::Apron:
            AddPatch(body, {0, 0.24f}, {0.19f, 0.18f}, trim);
            AddBand(body, 0.12f, 0.05f, trim);
            // The turn tips the upper edge back to the waist and swings the lower edge forward
            // over the thighs.
            body.Box({0, 0.0f, 0.215f}, {0.3f, 0.22f, 0.05f}, trim).Taper(0.75f).Turn(-23, 0, 0);
            break;
        case TopStyle::Overalls:
            AddBand(body, 0.08f, 0.14f, color);
            AddPatch(body, {0, 0.2f}, {0.2f, 0.16f}, color);
            for (float side : kSides) body.Box({side * 0.09f, 0.27f, 0}, {0.05f, 0.27f, 0.305f}, color);
            break;
        case TopStyle::SafetyVest:
            for (float y : {0.11f, 0.22f}) AddBand(body, y, 0.04f, kWhite);
            // The lift keeps the panel in front of the white bands it crosses. Without it, its
            // face at z = 0.1645 would almost coincide with the front of the upper band at 0.1648.
            AddPatch(body, {0, 0.21f}, {0.06f, 0.34f}, trim, 0.01f);
            break;
        case TopStyle::Sleeveless: AddBand(body, 0.11f, 0.05f, trim); break;
        case TopStyle::Bikini: AddBand(body, 0.25f, 0.11f, color); break;
    }
}

void AddBottom(ModelBuilder& body, const Worn<BottomStyle>& bottom) {
    // Trousers, Shorts and Briefs share this seat; LegModel draws what sets them apart.
    if (bottom.style != BottomStyle::Skirt && bottom.style != BottomStyle::Gown) {
        body.Ellipsoid({0, 0.02f, 0}, {0.215f, 0.115f, 0.168f}, bottom.color);
        return;
    }
    const float hem = bottom.style == BottomStyle::Gown ? -0.25f : -0.13f;
    // The waist stays at y = 0.1 and the height follows from the hem: a Skirt is 0.23 high about y
    // = -0.015, a Gown 0.35 high about y = -0.075.
    body.Cylinder({0, (0.1f + hem) / 2, 0}, 0.31f, 0.1f - hem, bottom.color)
        .Stretch({1, 1, 0.86f})
        .Taper(0.64f)
        .Bevel(0.02f);
    body.Cylinder({0, hem, 0}, 0.32f, 0.05f, bottom.trim).Stretch({1, 1, 0.86f}).Bevel(0.02f);
}

void AddAccessory(ModelBuilder& body, const Worn<Accessory>& worn) {
    switch (worn.style) {
        case Accessory::None: break;
        case Accessory::Tie: body.Ellipsoid({0, 0.26f, kChest + 0.005f}, {0.036f, 0.11f, 0.02f}, worn.color); break;
        case Accessory::BowTie:
            for (float side : kSides) body.Ellipsoid({side * 0.05f, 0.32f, kChest}, {0.055f, 0.04f, 0.03f}, worn.color);
            break;
        case Accessory::Scarf:
            body.Ellipsoid({0, 0.36f, 0}, {0.21f, 0.07f, 0.195f}, worn.color);
            AddPatch(body, {0.08f, 0.24f}, {0.085f, 0.2f}, worn.color, 0.02f);
            break;
        case Accessory::Necklace:
            body.Torus({0, 0.345f, 0.04f}, 0.135f, 0.02f, worn.color).Turn(22, 0, 0);
            body.Sphere({0, 0.27f, kChest + 0.005f}, 0.035f, worn.trim);
            break;
        case Accessory::Backpack:
            body.Box({0, 0.17f, -0.24f}, {0.32f, 0.32f, 0.2f}, worn.color).Bevel(0.08f);
            body.Box({0, 0.11f, -0.35f}, {0.2f, 0.13f, 0.07f}, worn.trim).Bevel(0.03f);
            break;
        case Accessory::Camera:
            AddPatch(body, {0, 0.18f}, {0.2f, 0.13f}, worn.color, 0.05f);
            body.Sphere({0, 0.18f, kChest + 0.06f}, 0.048f, worn.trim);
            break;
        case Accessory::Cape:
            AddCollar(body, worn.color);
            // Tilted so that the top edge meets the shoulders and the hem trails away behind the
            // legs.
            body.Box({0, 0.07f, -0.26f}, {0.56f, 0.62f, 0.04f}, worn.color).Taper(0.6f).Turn(20, 0, 0);
            break;
        case Accessory::SwimRing: body.Torus({0, 0.08f, 0}, 0.28f, 0.085f, worn.color); break;
    }
}

}  // namespace

Model TorsoModel(const Look& look) {
    ModelBuilder body;
    AddTop(body, look);
    AddBottom(body, look.bottom);
    AddAccessory(body, look.accessory);
    body.Add(look.bodyExtra);
    return body.Build();
}

Model ArmModel(const Look& look) {
    using enum TopStyle;
    const TopStyle style = look.top.style;
    const Vec3 hand{0, -anatomy::kArmLength, 0};
    // These styles are worn over a shirt, whose colour is the trim. For Overalls it matches the
    // trunk from TrunkColor.
    const Color sleeve =
        style == Waistcoat || style == Overalls || style == SafetyVest ? look.top.trim : look.top.color;
    ModelBuilder arm;
    if (style == Bare || style == Bikini || style == Sleeveless) {
        arm.Capsule({0, 0, 0}, hand, 0.064f, look.skin);
    } else if (style == TShirt || style == Striped || style == Apron || style == Overalls) {
        // The short sleeve ends a quarter of the way down and is thicker than the skin, which
        // takes over from 0.3.
        arm.Capsule({0, 0, 0}, hand * 0.25f, 0.08f, sleeve);
        arm.Capsule(hand * 0.3f, hand, 0.064f, look.skin);
    } else {
        arm.Capsule({0, 0, 0}, hand * 0.7f, 0.072f, sleeve);
        arm.Sphere(hand, 0.074f, style == Uniform ? kWhite : look.skin);
    }
    return arm.Build();
}

Model LegModel(const Look& look) {
    const float sole = -anatomy::kHipHeight;
    const bool covered = look.bottom.style == BottomStyle::Trousers;
    ModelBuilder leg;
    // The leg stops 0.13 above the sole, just inside the shoe, whose top is at 0.065 + 0.07 =
    // 0.135. A lower shoe would leave a gap at the ankle.
    leg.Capsule({0, -0.02f, 0}, {0, sole + 0.13f, 0}, covered ? 0.088f : 0.07f,
                covered ? look.bottom.color : look.skin);
    if (look.bottom.style == BottomStyle::Shorts) leg.Cylinder({0, -0.08f, 0}, 0.102f, 0.19f, look.bottom.color);
    // ShoeModel has its origin on the floor, so it moves down by the hip height. It already holds
    // footExtra, which must not be added here again.
    leg.Add(ShoeModel(look), {0, sole, 0});
    return leg.Build();
}

Model BottomModel(const Look& look) {
    ModelBuilder body;
    AddBottom(body, look.bottom);
    return body.Build();
}

Model ShoeModel(const Look& look) {
    ModelBuilder shoe;
    shoe.Ellipsoid({0, 0.065f, 0.035f}, {0.092f, 0.07f, 0.135f}, look.shoes);
    shoe.Add(look.footExtra);
    return shoe.Build();
}

}  // namespace content
