/*
 * Builds the eleven costumes as Look values and hands them out by number. Each costume function
 * collects shapes in ModelBuilders for the head and body, some with a foot model, and combines
 * them with ordinary clothes, hair and colours. Those in a one-piece suit go through Onesie and
 * then override single fields of the result; the others fill in a Look directly. In the
 * coordinates, y points up and positive z towards the face, so packs, tails and wings have
 * negative z.
 */
#include "content/art/wardrobe/Costumes.h"

#include <array>

#include "content/art/characters/Head.h"

namespace content::wardrobe {
using namespace palette;

namespace {

// Unicorn uses the colours in this order for mane and tail, and Astronaut picks entries 0, 2 and 4
// for its buttons.
constexpr std::array kRainbow{kPink, kOrange, kYellow, kLime, kBlue, kPurple};
// The headgear of a onesie takes the place of a hairstyle; where hair peeps out, AddFringe
// supplies it.
constexpr Worn<HairStyle> kNoHair{HairStyle::Bald};

/// A hood that leaves only the face free.
ModelBuilder Hood(Color cloth, Color rim) {
    ModelBuilder hood;
    // Dino's spikes and Unicorn's mane are placed around this same centre, at distances of 0.47
    // and 0.43. Move or resize the hood and they have to follow.
    hood.Ellipsoid({0, 0.04f, -0.08f}, {0.45f, 0.42f, 0.38f}, Lit(cloth, 0.2f));
    hood.Torus({0, -0.005f, 0.175f}, 0.325f, 0.05f, Lit(rim, 0.2f)).Stretch({1.06f, 1, 0.92f}).Turn(95, 0, 0);
    return hood;
}

void AddFringe(ModelBuilder& head, Color hair) {
    // The sign of `side` mirrors both the position and the tilt, so the tufts lean in opposite
    // directions.
    for (float side : kSides) AddToSkull(head, side * 20, 38, {0.15f, 0.06f, 0.04f}, hair, 0, side * -18);
}

// Returns the builder rather than a finished model, so that a costume can go on to add a tail or
// an ornament.
ModelBuilder Belly(Color color) {
    ModelBuilder body;
    body.Ellipsoid({0, 0.15f, 0.11f}, {0.155f, 0.18f, 0.1f}, Lit(color, 0.2f));
    return body;
}

void AddBelt(ModelBuilder& body, Color leather) {
    body.Cylinder({0, 0.07f, 0}, 0.235f, 0.07f, leather).Stretch({1, 1, 0.8f}).Bevel(0.012f);
    // The belt's radius of 0.235 is flattened by 0.8 to 0.188 from front to back, so a buckle
    // centred at 0.185 sits half sunk in the leather.
    body.Box({0, 0.07f, 0.185f}, {0.1f, 0.09f, 0.03f}, Lit(kGold)).Bevel(0.012f);
}

// Makes only the shaft and its wider cuff. The shoe below is coloured by `shoes`, which each
// costume with boots sets to the same colour as the leather.
Model Boot(Color leather, Color cuff) {
    ModelBuilder boot;
    boot.Cylinder({0, 0.13f, 0}, 0.098f, 0.16f, leather);
    boot.Cylinder({0, 0.21f, 0}, 0.11f, 0.05f, cuff).Bevel(0.02f);
    return boot.Build();
}

Model Paw(Color fur, Color toes) {
    ModelBuilder paw;
    paw.Ellipsoid({0, 0.07f, 0.06f}, {0.105f, 0.08f, 0.16f}, fur);
    // The outer toes sit further back, at 0.184 instead of 0.205, to follow the rounded front of
    // the paw.
    for (float x : {-0.052f, 0.0f, 0.052f}) paw.Sphere({x, 0.065f, 0.205f - std::abs(x) * 0.4f}, 0.028f, toes);
    return paw.Build();
}

/// One colour from neck to ankle.
Look Onesie(Color cloth, const ModelBuilder& head, const ModelBuilder& body, Model foot) {
    // The builders are turned into models here, so shapes added to `head` or `body` after this
    // call don't reach the look. Fields such as `face`, `skin` and `shoes` can still be changed on
    // the result.
    return {.hair = kNoHair,
            .top = {TopStyle::Hoodie, cloth, cloth},
            .bottom = {BottomStyle::Trousers, cloth},
            .shoes = cloth,
            .headExtra = head.Build(),
            .bodyExtra = body.Build(),
            .footExtra = std::move(foot)};
}

Look Chef() {
    ModelBuilder pan;
    // A cylinder stands upright, so a quarter turn makes the pan face backwards. Its outer face is
    // then at z -0.25, where the fried egg lies.
    pan.Cylinder({0, 0.14f, -0.22f}, 0.19f, 0.06f, kCharcoal).Bevel(0.02f).Turn(90, 0, 0);
    pan.Capsule({0.12f, 0.26f, -0.22f}, {0.36f, 0.48f, -0.22f}, 0.03f, kDarkWood);
    pan.Ellipsoid({0, 0.14f, -0.25f}, {0.12f, 0.11f, 0.015f}, Lit(kWhite));
    // The yolk reaches z -0.295, well beyond the egg white at -0.265.
    pan.Sphere({0.01f, 0.15f, -0.25f}, 0.045f, Lit(kYellow));
    // Designated initialisers must keep the order in which Look declares its members. Members left
    // out keep their defaults.
    return {.face = FaceStyle::Moustache,
            .hair = {HairStyle::Short, kHairBlack},
            .top = {TopStyle::Uniform, kWhite, kRed},
            .bottom = {BottomStyle::Trousers, kCharcoal},
            .shoes = kRed,
            .hat = {HatStyle::Toque, kWhite, kWhite},
            .accessory = {Accessory::Scarf, kRed},
            .bodyExtra = pan.Build()};
}

Look Pirate() {
    ModelBuilder head;
    head.Dome({0, 0.17f, -0.02f}, {0.39f, 0.26f, 0.37f}, kRed);
    head.Dome({0, 0.23f, 0.1f}, {0.56f, 0.42f, 0.19f}, kGold);
    // Smaller in outline than the gold dome but thicker, 0.23 against 0.19, so it covers the gold
    // from front and back and leaves only a trim along the edge.
    head.Dome({0, 0.225f, 0.1f}, {0.52f, 0.39f, 0.23f}, kCharcoal);
    // Each bone runs from one side to the other as it rises, so the two mirrored bones cross
    // behind the skull.
    for (float side : kSides)
        head.Capsule({side * 0.11f, 0.3f, 0.325f}, {-side * 0.11f, 0.43f, 0.3f}, 0.018f, Lit(kWhite));
    head.Ellipsoid({0, 0.41f, 0.305f}, {0.075f, 0.07f, 0.04f}, Lit(kWhite));
    // The skull's front is at z 0.345 and the eyes reach 0.353, so they just show.
    for (float side : kSides) head.Sphere({side * 0.03f, 0.41f, 0.335f}, 0.018f, kInk);
    AddToSkull(head, 23, 2, {0.09f, 0.085f, 0.035f}, kInk, 0.008f);
    head.Torus({-0.385f, -0.15f, 0.03f}, 0.05f, 0.014f, Lit(kGold)).Turn(90, 0, 0);

    ModelBuilder body;
    AddBelt(body, kDarkWood);
    // The blade slopes down and backwards from the hip; the gold ball at its upper end is the
    // hilt.
    body.Capsule({-0.27f, 0.08f, 0.1f}, {-0.29f, -0.12f, -0.28f}, 0.028f, kSilver);
    body.Sphere({-0.27f, 0.1f, 0.13f}, 0.055f, Lit(kGold));
    return {.skin = kSkinTan,
            .face = FaceStyle::Beard,
            .hair = {HairStyle::Short, kHairGinger},
            .top = {TopStyle::Striped, kWhite, kRed},
            .bottom = {BottomStyle::Trousers, kNavy},
            .shoes = kDarkWood,
            .accessory = {Accessory::Cape, kWine},
            .headExtra = head.Build(),
            .bodyExtra = body.Build(),
            .footExtra = Boot(kDarkWood, kWood)};
}

Look Bunny() {
    ModelBuilder head = Hood(kRose, kWhite);
    AddFringe(head, kHairBlond);
    for (float side : kSides) {
        // One ear stands nearly upright and the other flops outwards, so this pair is deliberately
        // not mirrored.
        const float lean = side < 0 ? 10.0f : -24.0f;
        // An ear turns about its centre, which swings its lower end inwards, and further at 24
        // degrees than at 10. The extra 0.06 makes up for that: the roots end up at about -0.14
        // and 0.13.
        const Vec3 ear{side * 0.19f + (side > 0 ? 0.06f : 0), 0.64f, -0.04f};
        head.Ellipsoid(ear, {0.11f, 0.3f, 0.06f}, Lit(kRose, 0.2f)).Turn(0, 0, lean);
        // Thinner than the ear but moved forward, so that it stands out by 0.015 at the front
        // only.
        head.Ellipsoid(ear + Vec3(0, 0, 0.035f), {0.06f, 0.22f, 0.04f}, kPink).Turn(0, 0, lean);
    }
    AddToSkull(head, 0, -9, {0.03f, 0.022f, 0.02f}, kPink);

    ModelBuilder body = Belly(kWhite);
    body.Sphere({0, 0.03f, -0.24f}, 0.11f, Lit(kWhite));
    // Turned 155 degrees, the carrot points down, and its thick end comes to about (0.04, 0.22),
    // where the leaf is attached.
    body.Cone({0, 0.14f, 0.22f}, 0.045f, 0.17f, kOrange).Turn(0, 0, 155);
    body.Sphere({0.045f, 0.24f, 0.21f}, 0.035f, kLeaf);
    Look look = Onesie(kRose, head, body, Paw(kWhite, kPink));
    look.face = FaceStyle::Lashes;
    return look;
}

Look Bumblebee() {
    ModelBuilder head = Hood(kYellow, kCharcoal);
    AddFringe(head, kHairBrown);
    for (float side : kSides) {
        head.Capsule({side * 0.13f, 0.4f, 0.02f}, {side * 0.25f, 0.68f, 0.1f}, 0.02f, kCharcoal);
        head.Sphere({side * 0.26f, 0.7f, 0.1f}, 0.075f, Lit(kOrange));
    }

    ModelBuilder body;
    body.Ellipsoid({0, 0.13f, -0.02f}, {0.255f, 0.27f, 0.25f}, Lit(kYellow, 0.2f));
    // The bands lie a little below and above the middle of the yellow body. Their radius of 0.258
    // just clears its 0.255, so the stripes are not swallowed.
    for (float y : {0.04f, 0.21f}) body.Cylinder({0, y, -0.02f}, 0.258f, 0.075f, kCharcoal).Bevel(0.02f);
    // More than a quarter turn, so the sting points backwards and slightly down.
    body.Cone({0, 0.02f, -0.33f}, 0.06f, 0.18f, kCharcoal).Turn(-105, 0, 0);
    for (float side : kSides) {
        const Surface wing = Lit(kSky.Lighter(0.5f).WithAlpha(0.85f));
        // The upper pair tilts up towards the tips and the lower pair down; multiplying the angles
        // by `side` keeps left and right symmetrical.
        body.Ellipsoid({side * 0.38f, 0.42f, -0.27f}, {0.3f, 0.15f, 0.025f}, wing).Turn(0, side * 15, side * 30);
        body.Ellipsoid({side * 0.32f, 0.18f, -0.27f}, {0.2f, 0.1f, 0.025f}, wing).Turn(0, side * 15, side * -18);
    }
    // The empty model means no extra shape on the feet, so the bee wears plain shoes, recoloured
    // below.
    Look look = Onesie(kCharcoal, head, body, {});
    look.skin = kSkinBrown;
    look.shoes = kYellow;
    return look;
}

Look Panda() {
    ModelBuilder head = Hood(kWhite, kWhite);
    for (float side : kSides) {
        head.Ellipsoid({side * 0.33f, 0.39f, -0.04f}, {0.14f, 0.14f, 0.09f}, kCharcoal);
        // Patch, eye white and pupil get smaller while the number after the colour grows from
        // 0.002 to 0.034. Keep both in step, or a larger layer hides a smaller one.
        AddToSkull(head, side * 24, 0, {0.085f, 0.11f, 0.03f}, kCharcoal, 0.002f, side * 25);
        AddToSkull(head, side * 22, 3, {0.036f, 0.042f, 0.02f}, kWhite, 0.022f);
        AddToSkull(head, side * 21, 3, {0.02f, 0.026f, 0.015f}, kInk, 0.034f);
    }
    AddToSkull(head, 0, -10, {0.045f, 0.03f, 0.03f}, kInk);

    ModelBuilder body;
    body.Ellipsoid({0, 0.11f, 0.01f}, {0.26f, 0.22f, 0.23f}, Lit(kWhite, 0.2f));
    body.Sphere({0, 0.03f, -0.24f}, 0.07f, kCharcoal);
    body.Capsule({-0.2f, -0.05f, -0.3f}, {0.52f, 0.62f, -0.3f}, 0.04f, kLime);
    for (float turn : {20.0f, 100.0f}) {
        // Each leaf is pushed out from the top of the bamboo along its own direction. The offset
        // of 0.12 is less than its half length of 0.14, so it overlaps the stalk. The point
        // repeats the stalk's upper end and must move with it.
        body.Ellipsoid(Vec3(0.52f, 0.62f, -0.3f) + engine::Euler(0, 0, turn) * Vec3(0.12f, 0, 0),
                       {0.14f, 0.045f, 0.02f}, kLeaf)
            .Turn(0, 0, turn);
    }
    Look look = Onesie(kCharcoal, head, body, Paw(kCharcoal, kRose));
    // The face stays visible inside the hood and has to match the white fur.
    look.skin = kWhite;
    look.accessory = {Accessory::BowTie, kRed};
    return look;
}

Look Wizard() {
    ModelBuilder hat;
    hat.Ellipsoid({0, 0.24f, 0}, {0.56f, 0.04f, 0.54f}, kRoyal);
    hat.Cone({0, 0.56f, 0}, 0.33f, 0.66f, kRoyal);
    hat.Cylinder({0, 0.3f, 0}, 0.33f, 0.08f, Lit(kGold)).Taper(0.88f).Bevel(0.015f);
    // The cone narrows by 0.33 over a height of 0.66, a slope of about 26 degrees. Tilting the
    // star by the same angle lays it flat against the felt.
    hat.Star({0, 0.48f, 0.215f}, 0.085f, 0.04f, Surface::Glowing(kYellow)).Turn(-26, 0, 0);
    hat.Star({0, 0.92f, 0}, 0.09f, 0.06f, Surface::Glowing(kYellow));
    ModelBuilder head;
    // The hat is modelled upright and tilted as a whole, so its parts keep their places relative
    // to each other.
    head.Add(hat.Build(), {0, 0, 0}, Vec3(-14, 0, 5));
    // Almost upside down, so that the beard tapers towards the chest.
    head.Cone({0, -0.42f, 0.21f}, 0.17f, 0.3f, kWhite).Stretch({1, 1, 0.6f}).Turn(165, 0, 0);

    ModelBuilder staff;
    AddBelt(staff, kPurple);
    staff.Capsule({0.12f, -0.25f, -0.33f}, {-0.56f, 0.66f, -0.28f}, 0.028f, kDarkWood);
    staff.Sphere({-0.6f, 0.72f, -0.28f}, 0.1f, Surface::Glowing(kGem));
    return {.skin = kSkinPale,
            .face = FaceStyle::Beard,
            .hair = {HairStyle::Long, kWhite},
            .top = {TopStyle::Hoodie, kRoyal, kRoyal},
            .bottom = {BottomStyle::Gown, kRoyal, kGold},
            .shoes = kPurple,
            .eyewear = {Eyewear::Glasses, kBrass},
            .headExtra = head.Build(),
            .bodyExtra = staff.Build()};
}

Look Astronaut() {
    ModelBuilder head = Hood(kWhite, kOrange);
    AddFringe(head, kHairBlack);
    for (float side : kSides) head.Cylinder({side * 0.44f, 0.02f, -0.05f}, 0.12f, 0.1f, kBlue).Turn(0, 0, 90);
    head.Capsule({0.47f, 0.08f, -0.05f}, {0.5f, 0.52f, -0.05f}, 0.014f, kSlate);
    head.Sphere({0.5f, 0.54f, -0.05f}, 0.045f, Surface::Glowing(kRed));
    // A bubble over the face, mostly transparent. Without NoShadow it could still darken the face
    // behind it.
    head.Ellipsoid({0, 0, 0.16f}, {0.35f, 0.31f, 0.28f}, Surface::Glowing(kGem.WithAlpha(0.2f))).NoShadow();
    head.Star({0, 0.37f, 0.17f}, 0.06f, 0.04f, kBlue).Turn(-45, 0, 0);

    ModelBuilder body;
    body.Box({0, 0.19f, 0.17f}, {0.22f, 0.14f, 0.07f}, kSlate).Bevel(0.025f);
    for (int i = 0; i < 3; ++i) {
        // `i - 1` centres the row on x = 0, with buttons at -0.06, 0 and 0.06.
        body.Sphere({0.06f * static_cast<float>(i - 1), 0.19f, 0.205f}, 0.024f, Surface::Glowing(kRainbow[i * 2]));
    }
    for (float side : kSides) {
        body.Capsule({side * 0.12f, 0.06f, -0.28f}, {side * 0.12f, 0.3f, -0.28f}, 0.11f, kOrange);
        // The flames point down, and their wide ends at y -0.04 reach just into the tanks, which
        // end at -0.05.
        body.Cone({side * 0.12f, -0.14f, -0.28f}, 0.07f, 0.2f, Surface::Glowing(kYellow)).Turn(180, 0, 0);
    }
    Look look = Onesie(kWhite, head, body, Boot(kBlue, kOrange));
    look.skin = kSkinDeep;
    look.shoes = kBlue;
    return look;
}

Look Dino() {
    ModelBuilder head = Hood(kLeaf, kDarkLeaf);
    head.Ellipsoid({0, 0.31f, 0.22f}, {0.3f, 0.12f, 0.25f}, Lit(kLeaf, 0.2f));
    for (float yaw : {-64.0f, -32.0f, 0.0f, 32.0f, 64.0f}) {
        // The teeth follow an arc of radius 0.21, shifted forward to lie under the snout. Its
        // underside is at about 0.19, so teeth centred at 0.2 are half hidden in it.
        head.Cone(Around(yaw, 0.21f, 0.2f) + Vec3(0, 0, 0.2f), 0.04f, 0.09f, Lit(kWhite)).Turn(180, 0, 0);
    }
    for (float side : kSides) {
        head.Sphere({side * 0.18f, 0.45f, 0.12f}, 0.1f, Lit(kWhite));
        head.Sphere({side * 0.18f, 0.47f, 0.195f}, 0.045f, kInk);
        head.Sphere({side * 0.08f, 0.36f, 0.42f}, 0.022f, kDarkLeaf);
    }
    // The crest starts upright and goes back over the hood in steps of 35 degrees. Each spike is
    // turned by the angle that places it, so it stands straight out from the hood.
    for (float lean : {0.0f, -35.0f, -70.0f, -105.0f}) {
        head.Cone(Vec3(0, 0.04f, -0.08f) + engine::Euler(lean, 0, 0) * Vec3(0, 0.47f, 0), 0.095f, 0.2f, kOrange)
            .Turn(lean, 0, 0);
    }

    ModelBuilder body = Belly(kButter);
    body.Cone({0.1f, -0.02f, -0.4f}, 0.17f, 0.62f, kLeaf).Turn(-100, -22, 0);
    for (float back : {0.28f, 0.42f, 0.56f}) {
        // The position is worked out from the distance behind the back: at 0.28 the spike is at x
        // 0.05 and y 0.14, at 0.56 at x 0.16 and y 0.02. This follows the tail as it swings
        // sideways and drops; change its angle and these factors need to change too.
        body.Cone({(back - 0.15f) * 0.4f, 0.27f - back * 0.45f, -back}, 0.055f, 0.13f, kOrange).Turn(-20, 0, 0);
    }
    return Onesie(kLeaf, head, body, Paw(kLeaf, kWhite));
}

Look Majesty() {
    ModelBuilder crown;
    crown.Dome({0, 0.33f, 0}, {0.27f, 0.27f, 0.27f}, kRed);
    crown.Cylinder({0, 0.35f, 0}, 0.29f, 0.16f, Lit(kGold)).Taper(1.12f).Bevel(0.015f);
    crown.Torus({0, 0.26f, 0}, 0.3f, 0.055f, Lit(kWhite));
    // Six points, 60 degrees apart, close the circle. The same yaw places a point, its pearl and
    // its jewel, so they line up.
    for (int i = 0; i < 6; ++i) {
        const float yaw = 60.0f * static_cast<float>(i);
        crown.Cone(Around(yaw, 0.27f, 0.52f), 0.085f, 0.22f, Lit(kGold)).Turn(10, yaw, 0);
        crown.Sphere(Around(yaw, 0.29f, 0.63f), 0.04f, Lit(kWhite));
        crown.Sphere(Around(yaw, 0.305f, 0.37f), 0.045f, Surface::Glowing(i % 2 == 0 ? kGem : kPink));
    }
    ModelBuilder head;
    // Tilts the finished crown in one piece, as with the wizard's hat.
    head.Add(crown.Build(), {0, 0, 0}, Vec3(-10, 0, -6));

    ModelBuilder robe;
    AddBelt(robe, kWine);
    robe.Box({0, 0.02f, -0.27f}, {0.86f, 0.72f, 0.06f}, kRed).Taper(0.5f).Turn(18, 0, 0);
    robe.Capsule({-0.43f, -0.32f, -0.38f}, {0.43f, -0.32f, -0.38f}, 0.06f, Lit(kWhite));
    // Nine balls 40 degrees apart make a full ring. Neighbours are about 0.13 apart and 0.17
    // thick, so they merge into a fur collar.
    for (int i = 0; i < 9; ++i) robe.Sphere(Around(40.0f * static_cast<float>(i), 0.185f, 0.36f), 0.085f, Lit(kWhite));
    robe.Star({0, 0.2f, 0.185f}, 0.075f, 0.04f, Surface::Glowing(kYellow));
    return {.face = FaceStyle::Moustache,
            .hair = {HairStyle::Bob, kHairChestnut},
            .top = {TopStyle::Uniform, kPurple, kGold},
            .bottom = {BottomStyle::Trousers, kCream},
            .shoes = kGold,
            .headExtra = head.Build(),
            .bodyExtra = robe.Build(),
            .footExtra = Boot(kGold, kWhite)};
}

Look Unicorn() {
    ModelBuilder head = Hood(kWhite, kLilac);
    AddFringe(head, kPink);
    head.Cone({0, 0.6f, 0.19f}, 0.095f, 0.46f, Lit(kGold)).Turn(22, 0, 0);
    for (float side : kSides) {
        head.Cone({side * 0.3f, 0.44f, -0.02f}, 0.1f, 0.22f, Lit(kWhite, 0.2f)).Turn(0, 0, side * -28);
        head.Cone({side * 0.29f, 0.43f, 0.03f}, 0.06f, 0.15f, kRose).Turn(0, 0, side * -28);
    }

    ModelBuilder body = Belly(kRose);
    body.Star({0, 0.17f, 0.21f}, 0.07f, 0.03f, Surface::Glowing(kYellow));
    // One pass makes both mane and tail, so their colours run in the same order.
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        const auto along = static_cast<float>(i);
        const Surface lock = Lit(kRainbow[i].Lighter(0.2f), 0.4f);
        // Each lock is 23 degrees further back than the last, from the crown at 0 to the nape at
        // -115.
        head.Sphere(Vec3(0, 0.04f, -0.08f) + engine::Euler(-23 * along, 0, 0) * Vec3(0, 0.43f, 0), 0.135f, lock);
        // The sine bends the tail: it rises to y 0.16 at the third ball and sinks to about -0.02
        // at the last, while z runs back to -0.52.
        body.Sphere({0, 0.06f + 0.1f * std::sin(along * 0.8f), -0.22f - 0.06f * along}, 0.075f, lock);
    }
    for (float side : kSides) {
        for (int feather = 0; feather < 3; ++feather) {
            // The feathers fan out at 35, 7 and -21 degrees, mirrored on the other side.
            const float turn = side * (35 - 28 * static_cast<float>(feather));
            // The offset of 0.27 equals a feather's half length, so the inner tips of a wing meet
            // at its root whatever the angle.
            const Vec3 centre =
                Vec3(side * 0.15f, 0.26f, -0.22f) + engine::Euler(0, 0, turn) * Vec3(side * 0.27f, 0, 0);
            body.Ellipsoid(centre, {0.27f, 0.075f, 0.03f}, Lit(std::array{kRose, kLilac, kSky}[feather]))
                .Turn(0, 0, turn);
        }
    }
    Look look = Onesie(kWhite, head, body, Boot(kGold, kLilac));
    look.face = FaceStyle::Lashes;
    look.shoes = kGold;
    return look;
}

Look Mecha() {
    const Surface light = Surface::Glowing(Color::Hex(0x6ff7ff));
    const Surface gold = Lit(kGold, 0.35f);
    ModelBuilder head;
    // A box takes the place of the hood. The dark visor in front reaches z 0.4, just beyond the
    // gold at 0.38, and the glowing eyes stand out further still.
    head.Box({0, 0.01f, 0}, {0.82f, 0.72f, 0.76f}, gold).Bevel(0.16f);
    head.Box({0, -0.01f, 0.35f}, {0.62f, 0.42f, 0.1f}, kInk).Bevel(0.05f);
    head.Box({0, 0.38f, 0.02f}, {0.1f, 0.16f, 0.56f}, kRed);
    // Turned upside down, the half dome has its flat edge on top and reads as a smile.
    head.Dome({0, -0.1f, 0.4f}, {0.09f, 0.055f, 0.015f}, light).Turn(0, 0, 180);
    for (float side : kSides) {
        head.Capsule({side * 0.15f, 0.02f, 0.38f}, {side * 0.15f, 0.09f, 0.38f}, 0.05f, light);
        head.Cylinder({side * 0.43f, 0, 0}, 0.15f, 0.12f, kRed).Turn(0, 0, 90);
        head.Cone({side * 0.5f, 0.3f, 0}, 0.055f, 0.5f, Lit(kWhite)).Turn(0, 0, side * -12);
    }

    ModelBuilder body;
    body.Box({0, 0.21f, 0}, {0.46f, 0.32f, 0.4f}, gold).Bevel(0.08f).Taper(1.1f);
    body.Sphere({0, 0.21f, 0.18f}, 0.075f, light);
    body.Torus({0, 0.21f, 0.21f}, 0.085f, 0.022f, kRed).Turn(90, 0, 0);
    for (float side : kSides) {
        body.Dome({side * 0.28f, 0.29f, 0}, {0.13f, 0.12f, 0.13f}, kRed).Turn(0, 0, side * -25);
        body.Box({side * 0.4f, 0.28f, -0.27f}, {0.17f, 0.6f, 0.04f}, kWhite).Taper(0.4f).Turn(0, 0, side * -68);
        // The exhaust points down, and its wide end overlaps the bottom of the thruster added
        // next.
        body.Cone({side * 0.11f, -0.06f, -0.26f}, 0.075f, 0.26f, light).Turn(180, 0, 0);
        body.Cylinder({side * 0.11f, 0.18f, -0.26f}, 0.09f, 0.26f, kSlate);
    }
    Look look = Onesie(kSlate, head, body, Boot(kGold, kRed));
    // Skin that still shows looks like metal.
    look.skin = kSilver;
    look.shoes = kGold;
    return look;
}

}  // namespace

const Look& Costume(int idSkin) {
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid. The order defines the numbers: a costume inserted in the middle shifts those after
    // it.
    static const std::array costumes{Chef(),      Pirate(), Bunny(),   Bumblebee(), Panda(), Wizard(),
                                     Astronaut(), Dino(),   Majesty(), Unicorn(),   Mecha()};
    // Numbers start at 1, so 1 is Chef and 11 is Mecha. 0 becomes a huge index in the conversion,
    // and like 12 it makes `at` throw std::out_of_range.
    return costumes.at(static_cast<std::size_t>(idSkin - 1));
}

}  // namespace content::wardrobe
