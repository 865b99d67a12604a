/*
 * Builds the props of the beach and the waterside, from cocktails to a ferry. Each public function
 * fills a ModelBuilder with simple shapes and returns the finished model, keeping nothing between
 * calls. Larger props take in smaller ones: the parasol adds a canopy, the rack its surfboards and
 * the ferry a life ring. The origin is part of what a caller relies on: many props stand on y = 0,
 * while a canopy hangs from its origin, and a ball or a surfboard is centred on it.
 */
#include "content/art/pool/Seaside.h"

#include "content/art/pool/Colors.h"

namespace content::resort {
using namespace palette;

namespace {

constexpr std::array kFestive{kPink, kYellow, kTeal, kOrange, kPurple};

// The star is tipped back by 60 degrees, so that it faces mostly up and partly toward +z. The
// yellow centre is shifted roughly the same way, to sit on its face.
void AddBloom(ModelBuilder& plant, Vec3 at, Color petals) {
    plant.Star(at, 0.17f, 0.07f, Lit(petals, 0.4f)).Turn(-60, 0, 0).NoShadow();
    plant.Sphere(at + Vec3(0, 0.04f, 0.02f), 0.045f, kYellow).NoShadow();
}

void AddFronds(ModelBuilder& plant, Vec3 root, int count, float lean, float length, Color color) {
    const float angle = glm::radians(lean);
    for (int i = 0; i < count; ++i) {
        // Starting from `lean` keeps two rings on one plant from lining up: the fern's begin at 58
        // and at 24 degrees.
        const float yaw = lean + 360.0f * float(i) / float(count);
        // The middle of a frond lies half its length from the root, along the direction of its
        // lean. As it also reaches half its length each way, its lower tip ends at the root: a
        // length of 1.25 gives 0.625 for both.
        plant
            .Ellipsoid(root + Around(yaw, std::sin(angle), std::cos(angle)) * (length / 2),
                       Vec3(0.2f, 0.5f, 0.05f) * length, color)
            .Turn(lean, yaw, 0);
    }
}

}  // namespace

Model Canopy(float radius, Color color, Color trim) {
    constexpr int kPanels = 8;
    ModelBuilder canopy;
    // The dome starts 0.37 radii down and is 0.36 high, which leaves the canopy's top just under
    // the origin. It can thus be placed straight at the tip of a pole, as `Parasol` does at 1.9.
    canopy.Dome({0, -0.37f * radius, 0}, Vec3(0.8f, 0.36f, 0.8f) * radius, color);
    for (int i = 0; i < kPanels; ++i) {
        // The panels sit half a step round, at 22.5 degrees, 67.5 and so on. Their number has to
        // stay even, or two of one colour would meet.
        const float yaw = 360.0f * (float(i) + 0.5f) / kPanels;
        canopy.Ellipsoid(Around(yaw, 0.53f, -0.2f) * radius, Vec3(0.27f, 0.11f, 0.52f) * radius, i % 2 ? trim : color)
            .Turn(24, yaw, 0);
    }
    return canopy.Build();
}

Model Parasol(Color color) {
    ModelBuilder parasol;
    parasol.Cylinder({0, 0.95f, 0}, 0.035f, 1.9f, kWhite);
    parasol.Add(Canopy(0.95f, color, kWhite), {0, 1.9f, 0});
    parasol.Sphere({0, 1.93f, 0}, 0.07f, kGold);
    return parasol.Build();
}

Model Cocktail(Color drink) {
    ModelBuilder glass;
    glass.Cylinder({0, 0.1f, 0}, 0.055f, 0.2f, Lit(drink)).Taper(1.5f).Bevel(0).NoShadow();
    glass.Rod({0, 0.15f, 0}, {0.06f, 0.33f, 0}, 0.014f, kWhite).NoShadow();
    glass.Sphere({-0.07f, 0.21f, 0}, 0.04f, kRed).NoShadow();
    return glass.Build();
}

Model LifeRing() {
    ModelBuilder ring;
    ring.Torus({0, 0, 0}, 0.26f, 0.09f, Lit(kRed, 0.3f));
    // The bands are 0.2 thick and the ring 0.18, so they stand out from it by 0.01 and aren't
    // swallowed.
    for (float yaw : {45.0f, 135.0f, 225.0f, 315.0f})
        ring.Box(Around(yaw, 0.26f, 0), {0.13f, 0.2f, 0.2f}, Lit(kWhite, 0.3f)).Bevel(0.06f).Turn(0, yaw, 0);
    return ring.Build();
}

Model BeachBall() {
    ModelBuilder ball;
    ball.Sphere({0, 0, 0}, 0.28f, kWhite);
    // Three flattened shapes inside one white ball. They are slightly larger than its 0.28 in two
    // directions and much smaller in the third, so only their rims come through, as coloured
    // stripes.
    for (std::size_t i = 0; i < 3; ++i)
        ball.Ellipsoid({0, 0, 0}, {0.295f, 0.29f, 0.17f}, kFestive[i]).Turn(0, 60.0f * float(i), 0).Turn(35, 0, 20);
    return ball.Build();
}

Model Surfboard(Color color) {
    ModelBuilder board;
    board.Ellipsoid({0, 0, 0}, {0.32f, 0.06f, 0.85f}, Lit(color, 0.3f));
    // The stripe is narrower than the board but a little thicker and longer, 0.072 against 0.06
    // and 0.86 against 0.85, and so shows on both faces.
    board.Ellipsoid({0, 0, 0}, {0.08f, 0.072f, 0.86f}, Lit(kWhite, 0.3f));
    return board.Build();
}

Model SurfboardRack() {
    ModelBuilder rack;
    for (std::size_t board = 0; board < 3; ++board) {
        // Runs over -1, 0 and 1, which spaces the boards 0.6 apart about the middle and fans the
        // outer two by 9 degrees each way.
        const float i = float(board) - 1.0f;
        rack.Add(Surfboard(kFestive[board]), {0.6f * i, 0.65f, 0}, Vec3(70, -9.0f * i, 0));
    }
    rack.Box({0, 0.6f, -0.12f}, {2.0f, 0.1f, 0.1f}, kBamboo);
    for (float side : kSides) rack.Cylinder({side * 0.98f, 0.38f, -0.12f}, 0.07f, 0.76f, kBamboo);
    rack.Shade({0, 0, 0}, {1.8f, 0.3f});
    return rack.Build();
}

Model BeachTowel(Color color) {
    ModelBuilder towel;
    towel.Quad({0, 0, 0}, {0.9f, 1.6f}, Surface::Stripes(color, kWhite, 0.15f));
    towel.Box({0, 0.06f, -0.6f}, {0.55f, 0.14f, 0.28f}, color).Bevel(0.07f);
    return towel.Build();
}

Model Sandcastle() {
    const Color wet = kSand.Mixed(kWood, 0.3f);
    ModelBuilder castle;
    castle.Box({0, 0.14f, 0}, {0.85f, 0.32f, 0.85f}, wet);
    // A distance of 0.58 on the diagonal is 0.41 along x and z, which puts the towers near the
    // corners of the block, at 0.425.
    for (float yaw : {45.0f, 135.0f, 225.0f, 315.0f})
        castle.Cylinder(Around(yaw, 0.58f, 0.23f), 0.19f, 0.5f, wet).Taper(0.7f);
    castle.Cylinder({0, 0.5f, 0}, 0.25f, 0.5f, wet).Taper(0.7f);
    castle.Rod({0, 0.7f, 0}, {0, 1.1f, 0}, 0.015f, kWhite);
    // Turned on its side, the flag is 0.26 long and centred 0.13 from the pole, so its broad end
    // touches the pole and its point is toward -x.
    castle.Prism({-0.13f, 1.0f, 0}, {0.18f, 0.26f, 0.02f}, Lit(kRed)).Turn(0, 0, 90);
    castle.Cylinder({0.95f, 0.14f, 0.3f}, 0.13f, 0.28f, kBlue).Taper(1.35f);
    castle.Shade({0, 0, 0}, {1, 1});
    return castle.Build();
}

Model Starfish(Color color) {
    ModelBuilder starfish;
    starfish.Star({0, 0, 0}, 0.24f, 0.12f, color).Turn(-90, 0, 0).NoShadow();
    return starfish.Build();
}

Model Crab() {
    ModelBuilder crab;
    crab.Ellipsoid({0, 0.12f, 0}, {0.22f, 0.11f, 0.16f}, kCoral);
    for (float side : kSides) {
        crab.Ellipsoid({side * 0.3f, 0.2f, 0.15f}, {0.09f, 0.07f, 0.11f}, kRed);
        crab.Sphere({side * 0.07f, 0.25f, 0.09f}, 0.05f, kWhite);
        crab.Sphere({side * 0.07f, 0.27f, 0.125f}, 0.025f, kInk);
        for (float z : {-0.1f, 0.02f}) crab.Rod({0, 0.14f, 0}, {side * 0.35f, 0, z * 1.6f}, 0.025f, kRed);
    }
    return crab.Build();
}

Model TikiTorch() {
    ModelBuilder torch;
    torch.Cylinder({0, 0.6f, 0}, 0.055f, 1.2f, kBamboo);
    torch.Cylinder({0, 1.25f, 0}, 0.08f, 0.3f, kDarkWood).Taper(1.9f);
    torch.Ellipsoid({0, 1.54f, 0}, {0.12f, 0.21f, 0.12f}, Surface::Glowing(kEmber)).NoShadow();
    // Set forward so that its front, at 0.135, comes out of the larger flame, which ends at 0.12.
    torch.Ellipsoid({0, 1.52f, 0.06f}, {0.075f, 0.13f, 0.075f}, Surface::Glowing(kYellow)).NoShadow();
    torch.Shade({0, 0, 0}, {0.1f, 0.1f}, 0.25f);
    return torch.Build();
}

Model Planter(float length, Color flowers) {
    ModelBuilder planter;
    planter.Box({0, 0.15f, 0}, {length, 0.34f, 0.6f}, kWhite).Bevel(0.07f);
    // One clump for each 0.55 of length, rounded down, but at least one, so a short planter isn't
    // bare. A length of 1.2 gives two, at x = -0.275 and 0.275.
    const int clumps = std::max(1, int(length / 0.55f));
    for (int i = 0; i < clumps; ++i) {
        const float x = (length - 0.1f) * ((float(i) + 0.5f) / float(clumps) - 0.5f);
        planter.Ellipsoid({x, 0.38f, 0}, {0.34f, 0.24f, 0.26f}, i % 2 ? kLightLeaf : kLeaf);
        AddBloom(planter, {x, 0.6f, 0.1f}, i % 2 ? kWhite : flowers);
    }
    planter.Shade({0, 0, 0}, {length, 0.6f}, 0.25f);
    return planter.Build();
}

Model Fern(Color flowers) {
    ModelBuilder fern;
    AddFronds(fern, {}, 6, 58, 1.15f, kDarkLeaf);
    AddFronds(fern, {}, 4, 24, 1.25f, kLeaf);
    AddBloom(fern, {0.25f, 0.62f, 0.6f}, flowers);
    fern.Shade({0, 0, 0}, {0.5f, 0.5f}, 0.5f);
    return fern.Build();
}

Model Bunting(float length) {
    constexpr float kHeight = 2.2f;
    // The cord's height at a share of the way along, from 0 to 1. It meets the tops of the poles
    // at both ends and sags by 1.3 / 4 = 0.325 in the middle.
    const auto line = [length](float share) {
        return Vec3(length * (share - 0.5f), kHeight - 1.3f * share * (1 - share), 0);
    };
    ModelBuilder bunting;
    for (float side : kSides) {
        bunting.Cylinder({side * length / 2, kHeight / 2, 0}, 0.05f, kHeight, kWhite);
        bunting.Sphere({side * length / 2, kHeight + 0.05f, 0}, 0.09f, kGold);
    }
    // Rounded down, and the cord is then shared out evenly: a length of 3 has 7 flags about 0.43
    // apart. The cord is drawn flag by flag, so a length under 0.42 has neither.
    const auto flags = std::size_t(length / 0.42f);
    for (std::size_t i = 0; i < flags; ++i) {
        const Vec3 from = line(float(i) / float(flags));
        const Vec3 to = line(float(i + 1) / float(flags));
        bunting.Rod(from, to, 0.014f, kWhite).NoShadow();
        bunting.Prism((from + to) / 2.0f + Vec3(0, -0.16f, 0.1f), {0.32f, 0.38f, 0.02f}, Lit(kFestive[i % 5]))
            .Turn(-32, 0, 180);
    }
    return bunting.Build();
}

Model Tent() {
    ModelBuilder tent;
    tent.Prism({0, 1.45f, 0}, {3.2f, 2.9f, 2.4f}, Bright(Surface::Stripes(kPurple, kLilac, 0.3f)));
    tent.Rod({0, 2.9f, -1.3f}, {0, 2.9f, 1.3f}, 0.06f, kDarkWood);
    // The dark opening is 0.04 deeper than the tent, which brings it 0.02 out of the cloth at the
    // front and the back.
    tent.Prism({0, 1.05f, 0}, {1.9f, 2.1f, 2.44f}, kInk);
    tent.Shade({0, 0, 0}, {2.8f, 2.3f});
    return tent.Build();
}

Model Jetty(float width, float length) {
    ModelBuilder jetty;
    const int boards = int(length / 0.42f);
    // The boards are widened to fill the length exactly: 3 / 0.42 rounds down to 7, each taking
    // about 0.43, of which 0.04 is the gap. The length has to be at least 0.42 for there to be a
    // board.
    const float pitch = length / float(boards);
    for (int i = 0; i < boards; ++i) {
        jetty
            .Box({0, -0.04f, pitch * (float(i) + 0.5f) - length / 2}, {width, 0.1f, pitch - 0.04f},
                 i % 2 ? kPaleWood : kPaleWood.Mixed(kWood, 0.3f))
            .Bevel(0.02f);
    }
    for (float side : kSides) {
        const float x = side * width / 2;
        // The posts reach from -0.2 to 0.6, which is above the rail at 0.45 and below the deck.
        for (float share : {-0.48f, 0.0f, 0.48f}) jetty.Cylinder({x, 0.2f, share * length}, 0.11f, 0.8f, kWood);
        jetty.Rod({x, 0.45f, -0.48f * length}, {x, 0.45f, 0.48f * length}, 0.035f, kCream);
    }
    return jetty.Build();
}

Model Ferry(Color color) {
    ModelBuilder ferry;
    ferry.Box({-0.4f, 0.05f, 0}, {5.2f, 0.7f, 2.9f}, Lit(color, 0.3f)).Bevel(0.3f);
    // The bow, toward +x. Its radius of 1.45 is half the hull's width of 2.9, so the sides run on
    // without a step; only x is stretched. The deck below does the same with 1.25 and 2.5.
    ferry.Cylinder({2.0f, 0.05f, 0}, 1.45f, 0.7f, Lit(color, 0.3f)).Bevel(0.3f).Stretch({1.35f, 1, 1});
    ferry.Box({-0.4f, 0.38f, 0}, {4.8f, 0.1f, 2.5f}, kDecking);
    // Lies 0.005 higher than the other half of the deck, so that the two tops don't coincide where
    // they overlap.
    ferry.Cylinder({2.0f, 0.385f, 0}, 1.25f, 0.1f, kDecking).Stretch({1.35f, 1, 1});
    ferry.Box({-0.2f, 1.05f, 0}, {3.6f, 1.4f, 2.4f}, Lit(kWhite, 0.35f)).Bevel(0.2f);
    ferry.Box({-0.2f, 1.8f, 0}, {4.0f, 0.16f, 2.7f}, Surface::Stripes(color, kWhite, 0.4f)).Bevel(0.08f);
    ferry.Box({0, 0.8f, -1.3f}, {1.7f, 1.6f, 0.4f}, kNavy).Bevel(0.15f);
    for (float x : {-1.3f, -0.2f, 0.9f}) {
        ferry.Cylinder({x, 0.95f, 1.2f}, 0.27f, 0.08f, kGold).Turn(90, 0, 0);
        ferry.Cylinder({x, 0.95f, 1.22f}, 0.2f, 0.08f, Lit(kBlue)).Turn(90, 0, 0);
    }
    ferry.Cylinder({-0.7f, 2.2f, 0}, 0.38f, 0.7f, kYellow).Taper(0.85f);
    ferry.Cylinder({-0.7f, 2.56f, 0}, 0.35f, 0.14f, kNavy);
    ferry.Add(LifeRing(), {2.6f, 0.52f, 0});
    return ferry.Build();
}

Model SailingBoat(Color sail) {
    ModelBuilder boat;
    boat.Dome({0, 0.25f, 0}, {1.2f, 0.6f, 0.5f}, kWhite).Turn(180, 0, 0);
    boat.Cylinder({0, 0.25f, 0}, 0.4f, 0.04f, kPaleWood).Stretch({2.6f, 1, 1});
    // Heeling away from the camera, which would otherwise see the sail edge on.
    boat.Rod({0, 0.25f, 0.1f}, {0, 2.6f, -0.75f}, 0.035f, kWood);
    // The turn of -20 degrees follows the mast, which goes back by 0.85 over a height of 2.35.
    // Change one with the other, or the sail leaves the mast.
    boat.Prism({0, 1.5f, -0.3f}, {1.9f, 2.1f, 0.04f}, Bright(Surface::Stripes(sail, kWhite, 0.27f))).Turn(-20, 0, 0);
    return boat.Build();
}

}  // namespace content::resort
