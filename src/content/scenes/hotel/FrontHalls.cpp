/*
 * Lays the floors, walls, pillars and furniture of the lobby, the travel hall on its +x side and
 * the store on its -x side, all into one root. The rooms and their openings are measured from the
 * floor plan's areas. The shared edges at x = 6 and x = -6 get no wall, which leaves the three
 * rooms open to one another. The caller's paints colour the walls throughout, while the store's
 * floor has tiles of its own.
 */
#include "content/art/hotel/Housekeeping.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/hotel/Halls.h"

namespace content::hotelscene {
using namespace palette;
using namespace plan;
using building::kLowWall;
using engine::Object;
using garden::PlantStyle;

namespace {

constexpr float kFront = kLobby.max.y;

// The y of each place becomes the world's z, as it does in an Area.
void PlacePillars(Object& root, std::initializer_list<Vec2> places, float height) {
    for (Vec2 place : places) PlaceSolid(root, building::Pillar(height), {place.x, 0, place.y});
}

void BuildLobby(Object& root, const HallPaints& paints) {
    PlaceGround(root, building::Floor(kLobby.Size(), paints.floor), kLobby.Middle());
    // From the desk to 0.2 short of the forecourt's outer edge: 12.8 - 0.2 - 1.55 = 11.05. The
    // carpet thus runs out through the entrance and over the pavement.
    const float carpetLength = kForecourt.max.y - 0.2f - kDesk.z;
    Place(root, building::Carpet({2.1f, carpetLength}, paints.carpet), {0, 0, kDesk.z + carpetLength / 2});
    Place(root, building::Rug({kDeskWidth + 0.9f, 2.7f}, kRoyal), kDesk - Vec3(0, 0, 0.8f));
    Place(root, building::Rug({2.6f, 1.8f}, kGold), kDeskCash);
    PlaceSolid(root, furniture::ReceptionDesk(kDeskWidth), kDesk);
    // The lobby opens whole onto the store and the travel hall: a wall or a plant in its back corners would make a
    // pocket there, which a player who runs from the corridor to the store slides into.
    for (float side : kSides) {
        const float edge = side * kLobby.max.x;
        // From 2.2 to 6 on either side, which leaves an entrance 4.4 wide. The queue needs it, as
        // its last place, at z 10.25, is already outside.
        PlaceWall(root, {side * kEntranceHalfWidth, kFront}, {edge, kFront}, paints.wall, kLowWall);
        PlacePillars(root, {{side * kEntranceHalfWidth, kFront}}, building::kWall);
        PlaceSolid(root, furniture::RopePosts(3.6f), {side * 1.2f, 0, 5.7f}, 90);
        PlaceSolid(root, garden::PottedPlant(PlantStyle::Topiary, kWhite), {side * 3.0f, 0, kFront - 0.65f});
    }
    for (const Vec3& sofa : kSofas) {
        Place(root, building::RoundRug(1.4f, sofa.x > 0 ? kPurple : kTeal), sofa + Vec3(0, 0, 1.6f));
        PlaceSolid(root, furniture::CoffeeTable(), sofa + Vec3(0, 0, 2.0f));
        // The sign of x puts each lamp on the side away from the carpet: at 5.2 for the sofa at
        // 3.7, at -5.2 for the other.
        PlaceSolid(root, furniture::FloorLamp(), sofa + Vec3(glm::sign(sofa.x) * 1.5f, 0, 0));
    }
    PlaceSolid(root, furniture::LuggageCart(), {4.5f, 0, kFront - 0.75f});
    // The other end of the desk has only the receptionist's pad, which comes later: a rug like the cash pile's, and a
    // corner to sit in like the cart's.
    Place(root, building::Rug({2.6f, 1.8f}, kTeal), {-kDeskCash.x, 0, kDeskCash.z});
    const Vec3 corner{-4.6f, 0, kFront - 0.8f};
    PlaceSolid(root, furniture::Armchair(kCoral), corner);
    PlaceSolid(root, furniture::SideTable(), corner + Vec3(-0.95f, 0, 0.05f));
    Place(root, furniture::TableLamp(), corner + Vec3(-0.95f, 0.5f, 0.05f));
}

void BuildTravelHall(Object& root, const HallPaints& paints) {
    const Vec2 min = kTravelHall.min;
    const Vec2 max = kTravelHall.max;
    PlaceGround(root, building::Floor(kTravelHall.Size(), paints.floor), kTravelHall.Middle());
    Place(root, building::Carpet({4.2f, 1.7f}, paints.carpet), {8.5f, 0, kPoolEntrance.z});
    PlaceWall(root, min, {max.x, min.y}, paints.wall, room::kBackWallHeight);
    // The outer wall comes in two pieces around the pool gate, whose gap runs from z 2.9 to 4.9.
    PlaceWall(root, {max.x, min.y}, {max.x, kPoolGate.z - kPoolGateWidth / 2}, paints.wall);
    PlaceWall(root, {max.x, kPoolGate.z + kPoolGateWidth / 2}, max, paints.wall);
    PlaceWall(root, {min.x, max.y}, max, paints.wall, kLowWall);
    PlacePillars(root, {min, {max.x, min.y}}, room::kBackWallHeight);
    PlacePillars(root, {max}, building::kWall);
}

void BuildStoreRoom(Object& root, const HallPaints& paints) {
    const Vec2 min = kStore.min;
    const Vec2 max = kStore.max;
    PlaceGround(root, building::Floor(kStore.Size(), Surface::Tiles(Color::Hex(0xdff0fa), Color::Hex(0xbfd9ec), 0.75f)),
                kStore.Middle());
    PlaceWall(root, min, {max.x, min.y}, paints.wall, room::kBackWallHeight);
    PlaceWall(root, min, {min.x, max.y}, paints.wall);
    // This wall stops at x = -6, and nothing closes that line from here to the lobby's front at z
    // 9: those 4 metres lead to the yard.
    PlaceWall(root, {min.x, max.y}, max, paints.wall, kLowWall);
    PlacePillars(root, {min, {max.x, min.y}}, room::kBackWallHeight);
    // The last two frame the way out to the yard.
    PlacePillars(root, {{min.x, max.y}, max, {max.x, kFront}}, building::kWall);
    PlaceSolid(root, housekeeping::PaperShelf(), kPaperShelf);
    PlaceSolid(root, housekeeping::Bin(), kBin);
    PlaceSolid(root, housekeeping::WashingMachine(), {-6.85f, 0, 0.6f});
}

}  // namespace

void BuildFrontHalls(Object& root, const HallPaints& paints) {
    BuildLobby(root, paints);
    BuildTravelHall(root, paints);
    BuildStoreRoom(root, paints);
}

}  // namespace content::hotelscene
