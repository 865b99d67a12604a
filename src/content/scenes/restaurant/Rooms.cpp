/*
 * Builds the fixed shell of the restaurant: floors, walls, and the furniture of the hall and the
 * lounge. BuildRooms runs the four steps in turn, and each hangs its pieces on the one parent it
 * is given, returning nothing. Floors and walls take their edges from the shared floor plan, so a
 * changed area moves both together, while most of the furniture stands at fixed coordinates and
 * has to be moved by hand.
 */
#include "content/art/characters/CharacterRig.h"
#include "content/art/hotel/Showpieces.h"
#include "content/art/hotel/Themes.h"
#include "content/art/restaurant/Cast.h"
#include "content/art/restaurant/Trattoria.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/restaurant/FloorPlan.h"

namespace content::restaurantscene {
using namespace palette;
using namespace plan;
using building::kHighWall;
using building::kLowWall;
using building::kWall;
using engine::Object;
using garden::PlantStyle;
using themes::Wallpaper;

namespace {

constexpr Surface kPlaster = Wallpaper(Surface::Plain(Color::Hex(0xffb48a)));
constexpr Surface kBrick = Wallpaper(Surface::Planks(Color::Hex(0xe5805c), Color::Hex(0xf7c3a0), 0.22f));
// Walls are placed by their centre line, so whatever hangs on one has to come forward by half the
// thickness or it would sink into the wall.
constexpr float kWallFace = building::kWallThickness / 2;
// The washroom's back wall and the pillar at its end share this height, so that their tops line
// up.
constexpr float kWashroomWall = 1.3f;

void LayFloor(Object& parent, const Area& area, const Surface& surface) {
    PlaceGround(parent, building::Floor(area.Size(), surface), area.Middle());
}

void LayFloors(Object& parent) {
    const Surface flagstones = Surface::Tiles(Color::Hex(0xf3b489), Color::Hex(0xfbd9b8), 0.8f);
    LayFloor(parent, kHall, Surface::Planks(Color::Hex(0xfbd9a6), Color::Hex(0xeabb84), 0.5f));
    for (const Area& area : {kServery, kBrewery, kTaproom}) LayFloor(parent, area, flagstones);
    LayFloor(parent, kShowroom, Surface::Diamonds(Color::Hex(0xc4b0f2), Color::Hex(0xb59ded), 0.9f));
    LayFloor(parent, kWashroom, Surface::Checker(kWhite, Color::Hex(0xc8eff0), 0.6f));
    LayFloor(parent, kLounge, Surface::Diamonds(kFloorLight, kFloorDark, 0.9f));
    Place(parent, building::Floor(kKitchen.Size(), Surface::Checker(kCream, Color::Hex(0xb9c4e6), 0.55f)),
          kKitchen.Middle());
    // The carpet is centred on its position: 12.9 long around z = -1.3, it runs from z = -7.75 to
    // 5.15.
    Place(parent, building::Carpet({1.5f, 12.9f}), {0, 0, -1.3f});
    Place(parent, building::Rug({4.0f, 2.5f}, kTeal), kDesk - Vec3(0, 0, 0.7f));
}

/// A wall through the corners, with a pillar at each.
void RaiseWall(Object& parent, std::initializer_list<Vec2> corners, const Paint& paint, float height) {
    // Each corner gets a pillar, and each one after the first also gets a wall back to the corner
    // before it, so three corners make three pillars and two walls. The test for the first corner
    // keeps corner[-1] inside the list. A corner's y is the world's z.
    for (const Vec2* corner = corners.begin(); corner != corners.end(); ++corner) {
        PlaceSolid(parent, building::Pillar(height, kTerracotta), {corner->x, 0, corner->y});
        if (corner != corners.begin()) PlaceWall(parent, corner[-1], *corner, paint, height);
    }
}

// RaiseWall sets pillars at its corners and PlaceWall sets none. Where a run ends on a pillar that
// a neighbouring run already raises, the plain PlaceWall is used, or two pillars would stand in
// one spot. Turning one call into the other therefore means checking the runs on both sides of it.
void RaiseWalls(Object& parent) {
    const float left = kTaproom.max.x;
    const float right = kShowroom.min.x;
    PlaceWall(parent, kShowroom.min, {kShowroom.max.x, kShowroom.min.y},
              Wallpaper(Surface::Stripes(kPurple, kLilac, 0.4f)), kHighWall);
    RaiseWall(parent, {kKitchen.min, kBrewery.min}, Wallpaper(Surface::Tiles(kMint, kWhite, 0.3f)), kHighWall);
    PlaceWall(parent, kBrewery.min, {left, kBack}, kBrick, kHighWall);
    // The kitchen's two side walls begin at the back wall and reach 0.4 past the kitchen's front
    // edge.
    for (float x : {kKitchen.min.x, kKitchen.max.x})
        PlaceWall(parent, {x, kBack}, {x, kKitchen.max.y + 0.4f}, kMint, 0.8f);

    RaiseWall(parent, {{left, kBack}, kTaproom.max}, kPlaster, kWall);
    PlaceWall(parent, kTaproom.max, kGarden.min, kPlaster, kLowWall);
    // This run stops at +kDoorHalfWidth and the next starts at -kDoorHalfWidth. The gap between
    // them is the entrance, with a pillar on either side.
    RaiseWall(parent, {kGarden.min, kHall.max, {kDoorHalfWidth, kFront}}, kPlaster, kLowWall);
    RaiseWall(parent, {{-kDoorHalfWidth, kFront}, {right, kFront}}, kPlaster, kLowWall);
    // The showroom's back wall and side wall meet here, and both are plain walls, so their corner
    // needs a pillar of its own.
    PlaceSolid(parent, building::Pillar(kHighWall, kTerracotta), {right, 0, kShowroom.min.y});
    PlaceWall(parent, kShowroom.min, {right, kFront}, kPlaster);

    const float door = kWashroom.max.x;
    PlaceWall(parent, kWashroom.min, {door, kWashroom.min.y}, Wallpaper(Surface::Tiles(kSky, kWhite, 0.3f)),
              kWashroomWall);
    PlaceSolid(parent, building::Pillar(kWashroomWall, kTerracotta), {door, 0, kWashroom.min.y});
    // The wall on this line is broken for the doorway: kWashroomDoor holds the z where the gap
    // begins in x and the z where it ends in y. The run after this one starts on the far side.
    PlaceWall(parent, {door, kWashroom.min.y}, {door, kWashroomDoor.x}, kSky);
    RaiseWall(parent, {{door, kWashroomDoor.y}, kWashroom.max}, kSky, kLowWall);
    PlaceWall(parent, kLounge.min, kWashroom.max, Wallpaper(Surface::Stripes(kRose, kCream, 0.25f)), 0.8f);
}

void FurnishHall(Object& parent) {
    PlaceSolid(parent, trattoria::Aquarium(), {4.3f, 0, 9.55f});
    PlaceSolid(parent, trattoria::Trough(1.7f, kPink), {-3.7f, 0, 9.8f});
    PlaceSolid(parent, trattoria::Trough(3.2f, kYellow), {5.3f, 0, 5.0f}, 90);
    PlaceSolid(parent, furniture::FloorLamp(), {5.2f, 0, 7.3f});
    PlaceSolid(parent, garden::PottedPlant(PlantStyle::Palm), {-5.15f, 0, 9.6f});
    PlaceSolid(parent, garden::PottedPlant(), {10.0f, 0, 1.9f});
    PlaceSolid(parent, garden::PottedPlant(PlantStyle::Palm), {-11.7f, 0, -3.0f});
    Place(parent, furniture::WallLamp(), {3.9f, 1.15f, kBack + kWallFace});
    // Takes its x from the return tub, so the clock stays above it when the tub is moved.
    Place(parent, furniture::WallClock(), {kReturnTub.x, 1.25f, kBack + kWallFace});
}

void FurnishLounge(Object& parent) {
    for (const Vec3& sofa : kSofas)
        PlaceSolid(parent, furniture::Sofa(furniture::SofaStyle::Chesterfield, kTeal), sofa);
    // Halfway between the first two sofas; the lamp and the piano both line up on it.
    const float middle = (kSofas[0].x + kSofas[1].x) / 2;
    PlaceSolid(parent, furniture::FloorLamp(), {middle, 0, kSofas[0].z});
    for (const Vec3& sofa : kSofas) Place(parent, building::Rug({2.4f, 1.2f}, kCoral), sofa + Vec3(0, 0, 1.0f));
    Object& piano = PlaceSolid(parent, showpieces::Piano(), {middle, 0, 8.4f}, 100);
    // The pianist is a child of the piano, so the place and the half turn are in the piano's own
    // frame and follow its 100 degrees.
    CharacterRig::Build(piano.AddChild("Pianist", {0, 0.08f, 0.8f}, 180), cast::Pianist(), cast::PlayingPiano());
    PlaceSolid(parent, garden::PottedPlant(), {-11.7f, 0, 9.7f});
}

}  // namespace

void BuildRooms(Object& parent) {
    LayFloors(parent);
    RaiseWalls(parent);
    FurnishHall(parent);
    FurnishLounge(parent);
}

}  // namespace content::restaurantscene
