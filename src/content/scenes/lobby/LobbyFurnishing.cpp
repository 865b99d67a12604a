/*
 * Furnishes the hall, its forecourt and the garden around them. FurnishLobby runs the builders in
 * turn, and those that offer guests somewhere to be append to one shared list of places. The desk
 * is at the -z end, and the doorway at the +z end opens on the street. Coordinates are written as
 * if the root stood unturned at the origin, and it has to stay there, because guests walk to these
 * places in world space.
 */
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/art/scenery/Valuables.h"
#include "content/scenes/lobby/Lobby.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"

namespace content {
using namespace palette;
using engine::Object;
using furniture::SofaStyle;
using garden::PlantStyle;
using Pastime = LobbyPlace::Pastime;

namespace {

constexpr float kSide = kLobbyHalfSize.x;
constexpr float kEnd = kLobbyHalfSize.y;
// The front wall leaves a gap from -1.6 to 1.6 along x.
constexpr float kDoorHalfWidth = 1.6f;
/// The fence runs this far out along x, and from `kFenceBack` to the far side of the street.
constexpr float kFenceSide = 14.0f;
constexpr float kFenceBack = -12.0f;
// The pavement fills the ground from the front wall at 8 to here.
constexpr float kFenceFront = 16.0f;

void BuildHall(Object& root) {
    Surface paper = Surface::Stripes(kSky, kSky.Lighter(0.3f), 0.35f);
    paper.glow = 0.3f;
    PlaceGround(root, building::Floor(2.0f * kLobbyHalfSize), {0, 0, 0});
    // Runs from z -3.5 to 12, so it passes through the doorway and out onto the pavement.
    Place(root, building::Carpet({2.4f, 15.5f}), {0, 0, 4.25f});
    PlaceWall(root, {-kSide, -kEnd}, {kSide, -kEnd}, paper, building::kHighWall);
    // Walls are centred on their line, so the inner face is half a thickness in. Whatever hangs on
    // the back wall uses this depth.
    const float backFace = -kEnd + building::kWallThickness / 2;
    Place(root, furniture::WallClock(), {0, 1.15f, backFace});
    for (float side : kSides) {
        PlaceWall(root, {side * kSide, -kEnd}, {side * kSide, kEnd}, paper);
        PlaceWall(root, {side * kDoorHalfWidth, kEnd}, {side * kSide, kEnd}, paper, building::kLowWall);
        PlaceSolid(root, building::Pillar(building::kHighWall), {side * kSide, 0, -kEnd});
        for (float z : {0.0f, kEnd}) PlaceSolid(root, building::Pillar(), {side * kSide, 0, z});
        PlaceSolid(root, building::Pillar(), {side * kDoorHalfWidth, 0, kEnd});
        Place(root, furniture::Picture(side < 0 ? kPeach : kLilac), {side * 1.1f, 1.1f, backFace});
        Place(root, furniture::WallLamp(), {side * 2.1f, 1.15f, backFace});
        Place(root, furniture::Window(), {side * 3.6f, 1.0f, backFace});
        PlaceSolid(root, garden::PottedPlant(PlantStyle::Palm, kWhite), {side * 5.2f, 0, -7.1f});
        PlaceSolid(root, garden::PottedPlant(), {side * 2.4f, 0, 7.2f});
    }
}

Model CashPile() {
    ModelBuilder pile;
    const Model bill = valuables::CashBill();
    // Nine bills make a layer of three by three, so 40 bills give four full layers and four more
    // on top. Bill 39, the last, gets column -1, row 0 and layer 4. The added half raises the
    // lowest layer by half a bill's thickness, onto the floor.
    for (int i = 0; i < 40; ++i)
        pile.Add(bill, valuables::kBillSize * Vec3(i % 3 - 1, float(i / 9) + 0.5f, i / 3 % 3 - 1));
    pile.Shade({0, 0, 0}, {1.6f, 0.9f});
    return pile.Build();
}

void BuildReception(Object& root, std::vector<LobbyPlace>& places) {
    Place(root, building::Rug({5.0f, 3.2f}, kRoyal), {0, 0, -5.4f});
    PlaceSolid(root, furniture::ReceptionDesk(), {0, 0, -4.6f});
    PlaceSolid(root, CashPile(), {3.7f, 0, -4.6f});
    PlaceSolid(root, furniture::LuggageCart(), {-4.6f, 0, -4.4f}, 12);
    for (float side : kSides) {
        // Turned by 90 degrees to run along z, outside the queue on its side.
        PlaceSolid(root, furniture::RopePosts(3.9f), {side * 1.4f, 0, -0.6f}, 90);
        // Two queues of three, facing the desk. The pastime is left at its default, Wait.
        for (float z : {-3.2f, -1.7f, -0.2f}) places.push_back({{side * 0.48f, 0, z}, 180});
    }
}

// Offers two places in front of the sofa. They are worked out in the sofa's own space and so turn
// with it: the royal sofa at (3.6, 0, -1.9) gives (3.15, 0, -1.05) and (4.05, 0, -1.05). Guests
// there face the same way as the sofa.
void AddSofa(Object& root, std::vector<LobbyPlace>& places, SofaStyle style, Color color, Vec3 position, float yaw) {
    const Object& sofa = PlaceSolid(root, furniture::Sofa(style, color), position, yaw);
    for (float side : kSides) places.push_back({sofa.ToWorld({side * 0.45f, 0, 0.85f}), yaw, Pastime::Sit});
}

void BuildLounges(Object& root, std::vector<LobbyPlace>& places) {
    Place(root, building::RoundRug(1.5f, kPurple), {3.7f, 0, 0.1f});
    AddSofa(root, places, SofaStyle::Royal, kPurple, {3.6f, 0, -1.9f}, 0);
    PlaceSolid(root, furniture::CoffeeTable(), {3.7f, 0, 0.5f});
    PlaceSolid(root, furniture::FloorLamp(), {5.3f, 0, -2.0f});

    Place(root, building::RoundRug(1.5f, kCoral), {-3.7f, 0, 0.1f});
    AddSofa(root, places, SofaStyle::Cosy, kCoral, {-3.6f, 0, -1.9f}, 0);
    PlaceSolid(root, furniture::CoffeeTable(), {-3.7f, 0, 0.5f});
    PlaceSolid(root, garden::PottedPlant(), {-5.3f, 0, -2.0f});

    Place(root, building::Rug({3.0f, 2.6f}, kGreen), {3.7f, 0, 5.0f});
    AddSofa(root, places, SofaStyle::Chesterfield, kGreen, {3.6f, 0, 3.3f}, 0);
    PlaceSolid(root, garden::PottedPlant(PlantStyle::Topiary, kRoyal), {5.3f, 0, 3.2f});
    // Adds no place to the list, so no guest is sent to the armchair.
    PlaceSolid(root, furniture::Armchair(kYellow), {5.1f, 0, 6.6f}, -90);

    Place(root, building::Rug({3.0f, 2.6f}, kPink), {-3.7f, 0, 5.0f});
    AddSofa(root, places, SofaStyle::Modern, kBlue, {-3.6f, 0, 3.3f}, 0);
    PlaceSolid(root, furniture::FloorLamp(), {-5.3f, 0, 3.2f});
    PlaceSolid(root, garden::PottedPlant(PlantStyle::Cactus, kYellow), {-5.2f, 0, 7.1f});
    // The dancers look toward the door, each turned 25 degrees toward the other.
    places.push_back({{-3.1f, 0, 5.9f}, -25, Pastime::Dance});
    places.push_back({{-4.5f, 0, 5.7f}, 25, Pastime::Dance});
}

void BuildForecourt(Object& root, std::vector<LobbyPlace>& places) {
    PlaceGround(root, building::Pavement({2 * kFenceSide, kFenceFront - kEnd}), {0, 0, (kFenceFront + kEnd) / 2});
    AddSofa(root, places, SofaStyle::Bench, kOrange, {-3.8f, 0, 10.2f}, 0);
    PlaceSolid(root, garden::Fountain(), {4.2f, 0, 11.0f});
    places.push_back({{2.2f, 0, 11.6f}, 10, Pastime::Wave});
    // Unlike the rest of this function's places, this one is inside the hall, on the green rug.
    places.push_back({{3.2f, 0, 5.9f}, -15, Pastime::Wave});
    for (float side : kSides) {
        // Four long and centred 4.1 out, a hedge reaches in to 2.1 and leaves the doorway clear.
        PlaceSolid(root, garden::Hedge(4.0f), {side * 4.1f, 0, kEnd + 0.7f});
        PlaceSolid(root, garden::FlowerBed({3.0f, 1.0f}, side < 0 ? kPink : kYellow), {side * 9.5f, 0, kEnd + 1});
        PlaceSolid(root, garden::StreetLamp(), {side * 6.6f, 0, 11.5f});
    }
}

void PlantGarden(Object& root) {
    Place(root, building::Lawn({90, 110}), {0, 0, 0});
    for (float z : {kFenceBack, kFenceFront}) PlaceSolid(root, garden::Fence(2 * kFenceSide), {0, 0, z});
    for (float side : kSides) {
        const float length = kFenceFront - kFenceBack;
        // The fence is 28 long and centred at z 2, so it meets the back and front fences at -12
        // and 16.
        PlaceSolid(root, garden::Fence(length), {side * kFenceSide, 0, kFenceBack + length / 2}, 90);
    }

    using enum garden::TreeStyle;
    const std::array large{garden::Tree(Round), garden::Tree(Blossom), garden::Tree(Fruit),
                           garden::Tree(Pine),  garden::Bush(),        garden::Bush(kPink)};
    const std::array small{garden::Tuft(kWhite), garden::Tuft(kPink), garden::Tuft(kYellow), garden::Tuft(kWhite),
                           garden::Rock()};
    // Keeps plants off the building with a margin of 1.5, off the street, and at least 1 away from
    // the side and back fences. The front fence needs no test of its own, as it lies within the
    // street's range. A point at (0, 0, -11.5) fails because of the back fence, and one at (10, 0,
    // 0) passes.
    const auto isLawn = [](Vec3 at) {
        const bool building = std::abs(at.x) < kSide + 1.5f && at.z > -kEnd - 1.5f && at.z < kEnd;
        const bool street = std::abs(at.x) < kFenceSide + 1 && at.z > kEnd - 1 && at.z < kFenceFront + 2.5f;
        return !building && !street && std::abs(std::abs(at.x) - kFenceSide) > 1 && std::abs(at.z - kFenceBack) > 1;
    };
    // The garden is the same in every game, so it has dice of its own.
    engine::RandomStream dice(7);
    // A grid of 15 by 19 cells, 3 apart. Shifts of up to 0.7 either way leave neighbouring trees
    // at least 1.6 from each other.
    for (float x = -21; x <= 21; x += 3) {
        for (float z = -28; z <= 27; z += 3) {
            const Vec3 at{x + dice.Range(-0.7f, 0.7f), 0, z + dice.Range(-0.7f, 0.7f)};
            // A spot that is turned down draws no plant and no angle. Changing the odds, the lists
            // or isLawn therefore shifts the dice for everything planted after it.
            if (dice.Value() < 0.7f && isLawn(at)) PlaceSolid(root, dice.Pick(large), at, dice.Range(-40.0f, 40.0f));
            // Tested separately, so a tuft or a rock can grow here even if the cell has no tree.
            const Vec3 between = at + Vec3(1.5f, 0, 1.3f);
            if (isLawn(between)) Place(root, dice.Pick(small), between);
        }
    }
}

}  // namespace

// The order of the builders settles who goes where, since BuildLobby matches guests to places by
// index and alternates men and women. The queues take 0 to 5, the lounges 6 to 15 and the
// forecourt 16 to 19. Sofa pairs start on even numbers, so each sofa gets a man and a woman; an
// odd number of places added earlier would keep the mix but swap their seats.
std::vector<LobbyPlace> FurnishLobby(Object& root) {
    std::vector<LobbyPlace> places;
    BuildHall(root);
    BuildReception(root, places);
    BuildLounges(root, places);
    BuildForecourt(root, places);
    PlantGarden(root);
    return places;
}

}  // namespace content
