/*
 * Turns a design and a hue into the models of one guest room. FinishOf picks the surfaces and
 * TrimmingsOf the pieces peculiar to a design; Shell joins them into the fixed part of the room,
 * already in room coordinates. The nightstand and curtain are instead built about their own
 * origins, each in a tidy and a messy look, so that they can be placed and swapped separately.
 * Furnish gathers everything, Preview puts the tidy pieces together as one model, and Night makes
 * a translucent layer to go over a room. A side of 1 or -1 mirrors the room across x.
 */
#include "content/art/hotel/RoomDesigns.h"

#include <algorithm>

#include "content/art/effects/Effects.h"
#include "content/art/hotel/Beds.h"
#include "content/art/hotel/RoomLayout.h"
#include "content/art/hotel/Themes.h"
#include "content/art/scenery/Building.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"

namespace content::room {
using namespace palette;

namespace {

// The z of the back wall's inner face, as the room is centred on the origin: an inside depth of 4
// would give -2.
constexpr float kBack = -kInside.y / 2;
// The one stain colour for both the nightstand's spills and the splash on the window.
constexpr Color kSpill = Color::Hex(0xb98a5a);

// The surfaces and colours that a design shares among its parts: trim goes to the skirting and the
// curtain rail, furniture to the nightstand.
struct Finish {
    Surface floor;
    Surface wallpaper;
    Color trim;
    Color furniture;
};

// Plain leaves the switch and takes the return at the end, which also serves a value that has no
// case. As there is no default label, compilers that check enum switches can point out a design
// that was left out.
Finish FinishOf(Design design, Hue hue) {
    const Color light = hue.pale.Lighter(0.55f);
    const Color deep = hue.strong.Darker(0.3f);
    switch (design) {
        case Design::Cottage:
            return {Surface::Planks(Color::Hex(0xe3ab70), kWood), Surface::Stripes(hue.pale, light, 0.22f), kWood,
                    kPaleWood};
        case Design::Modern:
            return {Surface::Tiles(Color::Hex(0xeef0fa), kGrout, 1.1f), Surface::Plain(deep), kWhite, kCharcoal};
        case Design::Sailor:
            return {Surface::Planks(kSky.Lighter(0.45f), kSky), Surface::Planks(kWhite, hue.pale, 0.25f), kNavy,
                    kRoyal};
        case Design::Grand:
            return {Surface::Diamonds(kWhite, hue.pale, 0.7f), Surface::Diamonds(hue.pale, light, 0.3f), kGold,
                    kDarkWood};
        case Design::Royal:
            // Here the hue colours the floor alone; the wallpaper is cream and gold in every Royal
            // room.
            return {Surface::Checker(deep, hue.strong.Darker(0.15f), 0.55f), Surface::Stripes(kCream, kGold, 0.2f),
                    kGold, kGold};
        case Design::Sweetheart:
            return {Surface::Dots(kRose.Lighter(0.4f), kWhite), Surface::Dots(hue.strong.Lighter(0.3f), kWhite, 0.3f),
                    kWhite, kWhite};
        case Design::Plain: break;
    }
    return {Surface::Planks(Color::Hex(0xfbe3bd), Color::Hex(0xeecb98)), Surface::Plain(hue.pale), kWhite, kCream};
}

Model Television(Hue hue) {
    ModelBuilder set;
    set.Shade({0, 0, 0}, {0.85f, 0.45f});
    set.Box({0, 0.18f, 0}, {0.85f, 0.36f, 0.45f}, kWhite).Bevel(0.07f);
    // Casing, screen and star share the same tilt of -10 degrees, and each sits further forward
    // than the last, so they stay parallel and none hides the next. Change the three angles
    // together.
    set.Box({0, 0.7f, 0}, {0.9f, 0.58f, 0.07f}, kInk).Turn(-10, 0, 0);
    set.Box({0, 0.705f, 0.03f}, {0.78f, 0.46f, 0.04f}, Surface::Glowing(kSky)).Bevel(0.01f).Turn(-10, 0, 0);
    set.Star({0, 0.71f, 0.06f}, 0.16f, 0.03f, Surface::Glowing(hue.strong)).Turn(-10, 0, 0);
    return set.Build();
}

Model TreasureChest() {
    ModelBuilder chest;
    chest.Shade({0, 0, 0}, {0.8f, 0.55f});
    chest.Box({0, 0.2f, 0}, {0.8f, 0.4f, 0.55f}, kDarkWood);
    chest.Box({0, 0.62f, -0.32f}, {0.8f, 0.5f, 0.14f}, kWood).Bevel(0.07f).Turn(-15, 0, 0);
    // The chest is a solid box with its top at 0.4, so the gold starts just below that and swells
    // out to 0.57 to look like a heap inside.
    chest.Dome({0, 0.39f, 0}, {0.35f, 0.18f, 0.23f}, kGold);
    chest.Sphere({0.12f, 0.55f, 0.06f}, 0.06f, kRed);
    for (float side : kSides) chest.Box({side * 0.26f, 0.2f, 0}, {0.08f, 0.42f, 0.58f}, kBrass).Bevel(0.02f);
    return chest.Build();
}

Model Throne(Hue hue) {
    ModelBuilder throne;
    throne.Shade({0, 0, 0}, {0.8f, 0.7f});
    throne.Box({0, 0.17f, 0}, {0.78f, 0.34f, 0.7f}, kGold);
    throne.Box({0, 0.37f, 0.04f}, {0.56f, 0.14f, 0.56f}, hue.strong).Bevel(0.07f);
    throne.Box({0, 0.72f, -0.3f}, {0.72f, 0.95f, 0.12f}, kGold).Bevel(0.06f);
    throne.Box({0, 0.76f, -0.24f}, {0.52f, 0.68f, 0.1f}, hue.strong).Bevel(0.05f);
    throne.Star({0, 1.3f, -0.3f}, 0.18f, 0.1f, kGold);
    for (float side : kSides) throne.Capsule({side * 0.36f, 0.5f, -0.25f}, {side * 0.36f, 0.5f, 0.28f}, 0.07f, kBrass);
    return throne.Build();
}

Model TeddyBear(Hue hue) {
    ModelBuilder bear;
    bear.Shade({0, 0, 0}, {0.6f, 0.5f});
    bear.Sphere({0, 0.3f, 0}, 0.32f, kWood);
    bear.Sphere({0, 0.78f, 0}, 0.28f, kWood);
    bear.Sphere({0, 0.78f, 0.22f}, 0.12f, kPaleWood);
    bear.Sphere({0, 0.84f, 0.32f}, 0.04f, kInk);
    for (float side : kSides) {
        bear.Sphere({side * 0.21f, 1.0f, -0.03f}, 0.1f, kWood);
        bear.Sphere({side * 0.11f, 0.92f, 0.215f}, 0.033f, kInk);
        bear.Capsule({side * 0.15f, 0.12f, 0.1f}, {side * 0.27f, 0.12f, 0.36f}, 0.12f, kWood);
    }
    bear.Add(effects::HeartModel(hue.strong), {0, 0.42f, 0.32f}, 0, 0.4f);
    return bear.Build();
}

Model LifeRing() {
    ModelBuilder ring;
    ring.Torus({0, 0, 0.05f}, 0.17f, 0.06f, Surface::Stripes(kRed, kWhite, 0.12f)).Turn(90, 0, 0);
    return ring.Build();
}

/// What a design adds to the common furniture.
struct Trimmings {
    // Laid on the floor, with its origin at its middle.
    Model rug;
    // Stands on the floor at kCorner, turned by 25 degrees.
    Model corner;
    // Hangs on the back wall, so it must be modelled with the wall at z = 0 and its front toward
    // +z.
    Model overNightstand;
};

Trimmings TrimmingsOf(Design design, Hue hue) {
    using garden::PlantStyle;
    switch (design) {
        case Design::Cottage:
            return {building::RoundRug(0.85f, hue.pale), furniture::Armchair(hue.strong), furniture::WallClock()};
        case Design::Modern:
            return {building::Rug({2.2f, 1.1f}, hue.strong), Television(hue),
                    furniture::Picture(hue.pale, {0.6f, 0.4f})};
        case Design::Sailor: return {building::RoundRug(0.8f, kRoyal), TreasureChest(), LifeRing()};
        case Design::Grand:
            return {building::Carpet({2.2f, 1.15f}, hue.strong), garden::PottedPlant(PlantStyle::Palm, kGold),
                    furniture::WallLamp()};
        case Design::Royal: return {building::Carpet({2.2f, 1.15f}, kCream), Throne(hue), furniture::WallLamp()};
        case Design::Sweetheart: {
            ModelBuilder heart;
            // The heart is wrapped in a builder of its own to shrink it to 0.4 and bring it 0.05
            // off the wall, as Shell adds this piece without scaling it.
            heart.Add(effects::HeartModel(kRed), {0, 0, 0.05f}, 0, 0.4f);
            return {building::RoundRug(0.85f, kPink), TeddyBear(hue), heart.Build()};
        }
        case Design::Plain: break;
    }
    return {building::Rug({1.7f, 0.95f}, hue.pale), garden::PottedPlant(),
            furniture::Picture(hue.strong, {0.5f, 0.36f})};
}

/// Wallpaper with its skirting, to stand against a wall that runs along x.
Model Lining(float length, float height, const Finish& finish) {
    ModelBuilder lining;
    // The paper runs from the floor to 0.08 below the given height: for a height of 1.5 it is 1.42
    // tall and centred at 0.71. The skirting is twice as deep, so it stands 0.025 proud. Both are
    // symmetrical in z, so one yaw suits either side wall.
    lining.Box({0, (height - 0.08f) / 2, 0}, {length, height - 0.08f, 0.05f}, themes::Wallpaper(finish.wallpaper))
        .Bevel(0)
        .NoShadow();
    lining.Box({0, 0.09f, 0}, {length, 0.18f, 0.1f}, finish.trim).Bevel(0).NoShadow();
    return lining.Build();
}

Model Shell(Design design, Hue hue, float side) {
    const Finish finish = FinishOf(design, hue);
    const Trimmings trimmings = TrimmingsOf(design, hue);
    // The length of wall from the back to the near edge of the door. With kDoor.z = 1, a door 1
    // wide and kBack = -2, it is 1 - 0.5 + 2 = 2.5, and the lining is centred at -2 + 1.25 =
    // -0.75. The wall beyond the door gets no lining.
    const float besideDoor = kDoor.z - kDoorWidth / 2 - kBack;
    ModelBuilder shell;
    shell.Add(building::Floor(kSize, finish.floor));
    // The lining is 0.05 thick about its middle, so an offset of 0.02 sinks its back 0.005 into
    // the wall and leaves no gap. The side walls use the same offset.
    shell.Add(Lining(kInside.x, kBackWallHeight, finish), {0, 0, kBack + 0.02f});
    shell.Add(Lining(kInside.y, kSideWallHeight, finish), {side * (kInside.x / 2 - 0.02f), 0, 0}, 90);
    shell.Add(Lining(besideDoor, kSideWallHeight, finish), {-side * (kInside.x / 2 - 0.02f), 0, kBack + besideDoor / 2},
              90);
    shell.Add(trimmings.rug, {-side * 0.1f, 0, 0.7f});
    shell.Add(trimmings.corner, OnSide(kCorner, side), -side * 25);
    // The paper's face is at kBack + 0.045, so the piece hangs 0.005 in front of it.
    shell.Add(trimmings.overNightstand, {side * (kNightstand.x + 0.15f), 0.98f, kBack + 0.05f});
    return shell.Build();
}

// Both looks are built from the same table about the same origin, so the table stays put when they
// are swapped. In the messy one the lamp has tipped over, a drawer hangs out and things lie on the
// floor in front. The tidy look is returned first, as Messable expects.
Messable Nightstand(const Finish& finish, Hue hue) {
    const Model table = furniture::SideTable(finish.furniture);
    const Model lamp = furniture::TableLamp();
    ModelBuilder tidy;
    tidy.Add(table);
    tidy.Add(lamp, {0, 0.5f, 0});

    ModelBuilder messy;
    messy.Add(table);
    messy.Add(lamp, {0.15f, 0.6f, 0}, Vec3(0, 20, 75));
    messy.Box({0, 0.33f, 0.34f}, {0.38f, 0.13f, 0.3f}, finish.furniture).Turn(12, 0, 0);
    messy.Box({0.05f, 0.36f, 0.48f}, {0.13f, 0.24f, 0.06f}, hue.strong).Turn(-30, 0, 10);
    messy.Disc({0.05f, 0.05f, 0.95f}, 0.27f, kSpill);
    messy.Disc({-0.2f, 0.05f, 1.27f}, 0.1f, kSpill);
    messy.Cylinder({0.2f, 0.13f, 0.72f}, 0.08f, 0.22f, kRed).Turn(90, 40, 0);
    messy.Sphere({-0.28f, 0.12f, 0.6f}, 0.09f, kWhite);
    return {tidy.Build(), messy.Build()};
}

Messable Curtain(const Finish& finish, Hue hue) {
    const Surface cloth = Surface::Stripes(hue.strong, hue.strong.Lighter(0.22f), 0.07f);
    ModelBuilder window;
    // Frame, pane and bars reach z = 0.04, 0.05 and 0.065, so each shows in front of the one
    // before. Night covers this pane and relies on its size and place.
    window.Box({0, 0.92f, 0}, {0.92f, 0.9f, 0.08f}, kWhite).Bevel(0.02f);
    window.Box({0, 0.92f, 0.03f}, {0.78f, 0.76f, 0.04f}, Surface::Glowing(Color::Hex(0xbdeaff))).Bevel(0);
    window.Box({0, 0.92f, 0.05f}, {0.04f, 0.76f, 0.03f}, kWhite).Bevel(0);
    window.Box({0, 0.92f, 0.05f}, {0.78f, 0.04f, 0.03f}, kWhite).Bevel(0);
    const Model glass = window.Build();

    ModelBuilder tidy;
    tidy.Add(glass);
    tidy.Capsule({-0.5f, 1.42f, 0.12f}, {0.5f, 1.42f, 0.12f}, 0.04f, finish.trim);
    for (float side : kSides) tidy.Box({side * 0.39f, 0.86f, 0.12f}, {0.2f, 1.08f, 0.1f}, cloth).Taper(1.45f);

    ModelBuilder messy;
    messy.Add(glass);
    // The right end of the rail has dropped from 1.42 to 1.02; half of the cloth hangs askew and
    // the rest lies in a heap on the floor.
    messy.Capsule({-0.5f, 1.42f, 0.12f}, {0.46f, 1.02f, 0.16f}, 0.04f, finish.trim);
    messy.Box({-0.2f, 0.8f, 0.14f}, {0.42f, 1.0f, 0.1f}, cloth).Turn(0, 0, -14);
    messy.Ellipsoid({0.2f, 0.12f, 0.45f}, {0.34f, 0.13f, 0.24f}, cloth).Turn(0, 30, 0);
    messy.Ellipsoid({0.3f, 0.22f, 0.3f}, {0.2f, 0.18f, 0.16f}, cloth);
    // Flattened to a fifth of its depth, the ball becomes a splash on the pane.
    messy.Sphere({0.25f, 0.75f, 0.06f}, 0.11f, kSpill).Stretch({1, 1, 0.2f});
    messy.Sphere({-0.3f, 0.1f, 0.75f}, 0.08f, kSilver);
    return {tidy.Build(), messy.Build()};
}

}  // namespace

// Counts on from the first design of a level, so the enum must keep the three designs of each
// level next to each other, with Cottage and Grand leading. Level 2 with index 1 gives the one
// after Cottage. Levels above 3 draw on the same designs as 3, and an index out of range is
// clamped: -1 becomes 0 and 5 becomes 2.
Design DesignOf(int level, int index) {
    if (level <= 1) return Design::Plain;
    const Design first = level == 2 ? Design::Cottage : Design::Grand;
    return static_cast<Design>(static_cast<int>(first) + std::clamp(index, 0, 2));
}

// Only the shell takes the side, because it alone is built in room coordinates; the caller has to
// place the other pieces.
Interior Furnish(Design design, Hue hue, float side) {
    const Finish finish = FinishOf(design, hue);
    return {Shell(design, hue, side), Bed(design, hue), Covers(design, hue), Nightstand(finish, hue),
            Curtain(finish, hue)};
}

Model Preview(Design design, Hue hue) {
    // The layout's positions are given for side 1, so with that side they can be used below
    // without OnSide.
    const Interior interior = Furnish(design, hue, 1);
    ModelBuilder preview;
    preview.Box({0, -0.16f, 0}, {kSize.x + 0.1f, 0.2f, kSize.y + 0.1f}, kWhite);
    preview.Add(interior.shell);
    preview.Add(interior.bed.tidy, kBed);
    preview.Add(interior.nightstand.tidy, kNightstand);
    preview.Add(interior.curtain.tidy, kWindow);
    return preview.Build();
}

Model Night(float side) {
    const Color dusk = Color::Hex(0x3535c8, 0.34f);
    ModelBuilder night;
    night.Quad({0, 0.06f, 0}, kInside, Surface::Glowing(dusk)).NoShadow();
    // The sheet runs from 0.01 up to 0.07 below the wall's top, just past the paper's upper edge.
    // At kBack + 0.08 it also clears the skirting, whose face is at kBack + 0.07; further back,
    // the skirting would poke through undimmed.
    night
        .Box({0, kBackWallHeight / 2 - 0.03f, kBack + 0.08f}, {kInside.x, kBackWallHeight - 0.08f, 0.01f},
             Surface::Glowing(dusk))
        .Bevel(0)
        .NoShadow();
    // Repeats the pane of Curtain, at the same height and size but 0.02 further forward, so that
    // the dark glass covers both the bright pane and its bars. Keep the two in step.
    const Vec3 pane = OnSide(kWindow, side) + Vec3(0, 0.92f, 0.05f);
    night.Box(pane, {0.78f, 0.76f, 0.04f}, Surface::Glowing(kNavy)).Bevel(0).NoShadow();
    night.Star(pane + Vec3(0, 0.1f, 0.04f), 0.14f, 0.03f, Surface::Glowing(kYellow)).NoShadow();
    // A faint glow around the lamp, which stands 0.5 above the nightstand's origin; the ball spans
    // 0.49 to 1.21.
    night.Sphere(OnSide(kNightstand, side) + Vec3(0, 0.85f, 0), 0.36f, Surface::Glowing(kLampLight.WithAlpha(0.3f)))
        .NoShadow();
    return night.Build();
}

}  // namespace content::room
