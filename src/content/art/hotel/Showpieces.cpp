/*
 * Builds the ornamental models for the hotel's lounges and halls out of simple solids. The lounge
 * pieces begin with OnDais and the hall pieces with OnStand; each helper returns an open
 * ModelBuilder that already holds the base, and the caller adds its own solids before Build turns
 * it into a Model. Heights are measured from the ground and not from the top of the base, so a
 * base that changes height leaves the numbers above it behind. No state is kept between calls.
 */
#include "content/art/hotel/Showpieces.h"

#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"

namespace content::showpieces {
using namespace palette;

namespace {

constexpr float kDais = 0.2f;
constexpr Color kSand = Color::Hex(0xffdf9a);

/// A low round stage whose top is at `kDais`.
ModelBuilder OnDais(Color rim, Paint top) {
    // The builder is returned unbuilt so that the caller can go on adding to it.
    ModelBuilder piece;
    piece.Shade({0, 0, 0}, {1.6f, 1.6f}, 0.45f);
    piece.Cylinder({0, kDais / 2, 0}, 1.05f, kDais, rim).Bevel(0.06f);
    // The disc lies 0.006 above the cylinder's top, because two faces at one height would flicker
    // through each other. Its radius of 0.93 leaves a ring of `rim` 0.12 wide.
    piece.Disc({0, kDais + 0.006f, 0}, 0.93f, top);
    return piece;
}

// A narrow plinth from the ground up to `height`. The caller must place its piece to suit that
// height, since nothing here passes it on.
ModelBuilder OnStand(Color color, float height) {
    ModelBuilder piece;
    piece.Shade({0, 0, 0}, {0.45f, 0.45f});
    piece.Cylinder({0, height / 2, 0}, 0.26f, height, color).Taper(0.85f);
    return piece;
}

}  // namespace

Model Piano() {
    ModelBuilder piano = OnDais(kGold, kWine);
    piano.Box({0, 0.75f, 0}, {1.25f, 0.28f, 0.6f}, kWhite).Bevel(0.06f);
    piano.Cylinder({0.17f, 0.75f, -0.35f}, 0.45f, 0.28f, kWhite);
    piano.Box({0, 0.9f, -0.08f}, {1.0f, 0.02f, 0.4f}, Surface::Stripes(kGold, kBrass, 0.05f)).Bevel(0);
    // The lid slopes down to the back, where it meets the case: half its depth, 0.4, times the
    // sine of 55 degrees is 0.33, and 1.22 - 0.33 = 0.89, the height of the case's top.
    piano.Box({0, 1.22f, -0.45f}, {1.2f, 0.05f, 0.8f}, kWhite).Turn(-55, 0, 0);
    piano.Box({0, 0.71f, 0.38f}, {1.2f, 0.1f, 0.24f}, kCream).Bevel(0.02f);
    for (int key = -4; key <= 4; ++key)
        piano.Box({0.12f * float(key), 0.77f, 0.37f}, {0.055f, 0.04f, 0.13f}, kInk).Bevel(0);
    // The legs run from 0.42 - 0.22 = 0.2, the top of the dais, to 0.64, a little inside the case,
    // whose underside is at 0.61.
    for (Vec2 leg : {Vec2(-0.52f, 0.2f), Vec2(0.52f, 0.2f), Vec2(0.17f, -0.6f)}) {
        piano.Cylinder({leg.x, 0.42f, leg.y}, 0.05f, 0.44f, kGold).Taper(1.5f);
    }
    piano.Add(furniture::Stool(kRed, 0.3f), {0, kDais, 0.74f}, 0, 0.8f);
    return piano.Build();
}

Model Lighthouse() {
    ModelBuilder tower = OnDais(kWhite, Surface::Water(kWater, kSky, 0.5f));
    tower.Dome({0, kDais, -0.1f}, {0.65f, 0.2f, 0.6f}, kSand);
    // The bands are 0.35 high but only 0.34 apart, so that they overlap without a crack. The taper
    // brings the top of the first to 0.42 * 0.9 = 0.378, close to the 0.38 at which the second
    // begins. The lowest starts at 0.325, above the dais, and the sand hides that gap.
    for (int band = 0; band < 4; ++band) {
        const float i = float(band);
        tower.Cylinder({0, 0.5f + 0.34f * i, -0.1f}, 0.42f - 0.04f * i, 0.35f, band % 2 ? kWhite : kRed)
            .Taper(0.9f)
            .Bevel(0);
    }
    tower.Cylinder({0, 1.72f, -0.1f}, 0.38f, 0.07f, kNavy);
    tower.Cylinder({0, 1.9f, -0.1f}, 0.2f, 0.32f, Surface::Glowing(kYellow));
    tower.Cone({0, 2.2f, -0.1f}, 0.3f, 0.3f, kRed);
    tower.Box({0, 0.52f, 0.29f}, {0.18f, 0.28f, 0.06f}, kNavy);
    tower.Box({0.55f, 0.26f, 0.55f}, {0.4f, 0.12f, 0.18f}, kWood).Taper(1.2f);
    tower.Prism({0.55f, 0.5f, 0.55f}, {0.3f, 0.36f, 0.03f}, kWhite);
    return tower.Build();
}

Model BlossomCourt() {
    ModelBuilder court = OnDais(kWhite, kGrass);
    court.Add(garden::Tree(garden::TreeStyle::Blossom), {0, kDais, -0.2f}, 0, 0.72f);
    for (int i = 0; i < 6; ++i)
        court.Add(garden::Bush(i % 2 ? kPink : kYellow), Around(60.0f * float(i) + 30, 0.68f, kDais), 0, 0.45f);
    return court.Build();
}

Model Pyramid() {
    ModelBuilder pyramid = OnDais(kTerracotta, kSand);
    // The lowest step reaches from 0.2, the top of the dais, to 0.44, where the next begins; the
    // fifth ends at 1.4. All share one turn, which keeps their edges parallel.
    for (int step = 0; step < 5; ++step) {
        const float side = 1.25f - 0.24f * float(step);
        pyramid.Box({0, 0.32f + 0.24f * float(step), -0.1f}, {side, 0.24f, side}, step % 2 ? kGold : kBrass)
            .Turn(0, 20, 0);
    }
    pyramid.Star({0, 1.68f, -0.1f}, 0.26f, 0.14f, Surface::Glowing(kYellow));
    pyramid.Add(garden::PottedPlant(garden::PlantStyle::Cactus), {-0.55f, kDais, 0.62f}, 0, 0.55f);
    return pyramid.Build();
}

Model Cupcake() {
    ModelBuilder cake = OnDais(kMint, Surface::Dots(kWhite, kRose, 0.25f));
    cake.Cylinder({0, 0.55f, 0}, 0.55f, 0.7f, Surface::Stripes(kSky, kWhite, 0.12f)).Taper(1.35f);
    cake.Torus({0, 1.0f, 0}, 0.55f, 0.25f, kRose);
    cake.Torus({0, 1.28f, 0}, 0.33f, 0.22f, kCream);
    cake.Sphere({0, 1.48f, 0}, 0.27f, kRose);
    cake.Sphere({0, 1.84f, 0}, 0.16f, kRed);
    // The sprinkles lie on the skin of the lower ring of icing: 0.68 is 0.13 out from the ring's
    // 0.55 and 1.21 is 0.21 above its middle, about 0.25 away, which is the ring's thickness. The
    // remainder lets the colours start again if there are fewer than ten hues.
    for (std::size_t i = 0; i < 10; ++i)
        cake.Sphere(Around(36.0f * float(i), 0.68f, 1.21f), 0.055f, kHues[i % kHues.size()].strong);
    return cake.Build();
}

Model Snowman() {
    ModelBuilder man = OnDais(kSky, kWhite);
    man.Sphere({0, 0.6f, 0}, 0.55f, kWhite);
    man.Sphere({0, 1.35f, 0}, 0.4f, kWhite);
    man.Torus({0, 1.07f, 0}, 0.3f, 0.09f, kRed);
    man.Cone({0, 1.45f, 0.5f}, 0.07f, 0.32f, kOrange).Turn(80, 0, 0);
    man.Cylinder({0, 1.71f, -0.1f}, 0.32f, 0.05f, kNavy).Turn(-18, 0, 0);
    // The crown of the hat sits 0.16 above and 0.05 behind the brim, which is about the 18 degrees
    // that both lean back. A new tilt needs a new offset too.
    man.Cylinder({0, 1.87f, -0.15f}, 0.21f, 0.32f, kNavy).Turn(-18, 0, 0);
    // For the eyes and arms `side` means left or right, but for the two buttons it means upper or
    // lower. The upper button is set further back, to follow the curve of the belly.
    for (float side : kSides) {
        man.Sphere({side * 0.14f, 1.56f, 0.31f}, 0.045f, kInk);
        man.Sphere({0, 0.76f + side * 0.1f, 0.51f - side * 0.035f}, 0.05f, kInk);
        man.Rod({side * 0.45f, 0.85f, 0}, {side * 0.9f, 1.2f, 0.05f}, 0.03f, kDarkWood);
    }
    return man.Build();
}

Model Volcano() {
    ModelBuilder isle = OnDais(kDarkWood, Surface::Water(kTeal, kSky, 0.5f));
    isle.Dome({0, kDais, 0}, {0.8f, 0.2f, 0.75f}, kLeaf);
    isle.Cylinder({0, 0.75f, -0.1f}, 0.65f, 1.0f, kSoil).Taper(0.42f);
    isle.Sphere({0, 1.24f, -0.1f}, 0.26f, Surface::Glowing(kOrange)).Stretch({1, 0.45f, 1});
    for (float yaw : {-50.0f, 10.0f, 65.0f}) {
        // The slope stands 0.1 behind the middle of the dais, and Around knows nothing of that, so
        // both ends of each lava stream are shifted with it. At height 1.2 the slope is about 0.29
        // wide and the stream runs at 0.25, half sunk in the rock.
        const Vec3 middle{0, 0, -0.1f};
        isle.Capsule(middle + Around(yaw, 0.25f, 1.2f), middle + Around(yaw, 0.42f, 0.78f), 0.06f,
                     Surface::Glowing(kCoral));
    }
    for (float side : kSides)
        isle.Add(garden::Tree(garden::TreeStyle::Palm), {side * 0.68f, kDais, 0.2f}, side * 70, 0.42f);
    return isle.Build();
}

Model Rocket() {
    ModelBuilder rocket = OnDais(kSilver, Surface::Dots(kNavy, kYellow, 0.25f));
    rocket.Ellipsoid({0, 1.25f, 0}, {0.42f, 0.9f, 0.42f}, kWhite);
    rocket.Cone({0, 2.12f, 0}, 0.27f, 0.5f, kRed);
    rocket.Torus({0, 1.42f, 0.39f}, 0.16f, 0.045f, kRed).Turn(80, 0, 0);
    rocket.Sphere({0, 1.42f, 0.3f}, 0.17f, Surface::Glowing(kGem));
    rocket.Cylinder({0, 0.35f, 0}, 0.34f, 0.3f, Surface::Glowing(kOrange)).Taper(0.5f);
    // Each fin is turned by the same yaw that places it, so that it leans alike on every side of
    // the hull.
    for (float yaw : {60.0f, 180.0f, 300.0f})
        rocket.Ellipsoid(Around(yaw, 0.48f, 0.62f), {0.06f, 0.42f, 0.2f}, kRed).Turn(-18, yaw, 0);
    return rocket.Build();
}

Model Crown() {
    ModelBuilder crown = OnDais(kGold, kWhite);
    crown.Box({0, 0.42f, 0}, {1.35f, 0.42f, 1.35f}, kWine).Bevel(0.2f);
    crown.Torus({0, 0.7f, 0}, 0.5f, 0.11f, Surface::Dots(kWhite, kInk, 0.2f));
    crown.Cylinder({0, 0.92f, 0}, 0.5f, 0.4f, kGold).Taper(1.15f);
    crown.Dome({0, 1.1f, 0}, {0.46f, 0.4f, 0.46f}, kRed);
    crown.Star({0, 1.68f, 0}, 0.22f, 0.12f, kGold);
    for (int i = 0; i < 6; ++i) {
        // One yaw serves the spike, the pearl on its tip and the jewel below, which keeps the
        // three in line.
        const float yaw = 60.0f * float(i);
        crown.Cone(Around(yaw, 0.48f, 1.28f), 0.14f, 0.36f, kGold);
        crown.Sphere(Around(yaw, 0.48f, 1.48f), 0.065f, kWhite);
        crown.Sphere(Around(yaw, 0.53f, 0.96f), 0.08f, i % 2 ? kGem : kPink);
    }
    return crown.Build();
}

Model Buoy() {
    ModelBuilder buoy = OnStand(kNavy, 0.25f);
    // Tilted by 70 degrees, the ring reaches about 0.24 * 0.94 + 0.09 = 0.32 below its middle,
    // which rests it on the stand's top at 0.25.
    buoy.Torus({0, 0.56f, 0}, 0.24f, 0.09f, Surface::Stripes(kRed, kWhite, 0.17f)).Turn(70, 0, 0);
    return buoy.Build();
}

Model Lollipop() {
    ModelBuilder sweet = OnStand(kMint, 0.22f);
    sweet.Cylinder({0, 0.5f, 0}, 0.035f, 0.7f, kWhite);
    sweet.Torus({0, 1.0f, 0}, 0.24f, 0.075f, kPink).Turn(70, 0, 0);
    // The rings overlap, since the outer one starts at 0.165 and this one ends at 0.2. The ball
    // fills the hole of 0.06 that is left.
    sweet.Torus({0, 1.0f, 0}, 0.13f, 0.07f, kWhite).Turn(70, 0, 0);
    sweet.Sphere({0, 1.0f, 0}, 0.09f, kYellow);
    return sweet.Build();
}

Model SnowyFir() {
    ModelBuilder fir = OnStand(kRed, 0.25f);
    fir.Cone({0, 0.58f, 0}, 0.38f, 0.6f, kDarkLeaf);
    fir.Cone({0, 0.88f, 0}, 0.29f, 0.5f, kLeaf);
    fir.Cone({0, 1.13f, 0}, 0.19f, 0.36f, kWhite);
    return fir.Build();
}

Model PlanetLamp() {
    ModelBuilder lamp = OnStand(kSilver, 0.45f);
    lamp.Sphere({0, 0.78f, 0}, 0.23f, Surface::Glowing(kRose));
    lamp.Torus({0, 0.78f, 0}, 0.34f, 0.03f, Surface::Glowing(kYellow)).Turn(0, 0, 22);
    return lamp.Build();
}

Model Trophy() {
    ModelBuilder cup = OnStand(kWhite, 0.5f);
    cup.Cylinder({0, 0.6f, 0}, 0.14f, 0.2f, kGold).Taper(0.3f);
    cup.Cylinder({0, 0.85f, 0}, 0.11f, 0.32f, kGold).Taper(2.0f);
    // A ring lies flat until it is turned, so 90 degrees stands it upright as a handle. Its inner
    // edge, at 0.13, is buried in the bowl.
    for (float side : kSides) cup.Torus({side * 0.21f, 0.87f, 0}, 0.08f, 0.025f, kBrass).Turn(90, 0, 0);
    return cup.Build();
}

}  // namespace content::showpieces
