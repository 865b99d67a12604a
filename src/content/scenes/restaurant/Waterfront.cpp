/*
 * Lays out the surroundings of the restaurant: lawns and garden, the sea with its ferries, and the
 * quay between the entrance and the water. The three steps fill the same parent and meet along
 * kShore, the quay's outer edge, where the side lawns end and the sea begins. It also settles who
 * can walk where, with walkable strips over the water at the ferries and a barrier along the
 * shore.
 */
#include "content/art/hotel/Worksite.h"
#include "content/art/restaurant/Galley.h"
#include "content/art/restaurant/Taproom.h"
#include "content/art/restaurant/Trattoria.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Labels.h"
#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/shared/Parkland.h"
#include "content/scenes/shared/Signboard.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"

namespace content::restaurantscene {
using namespace palette;
using namespace plan;
using engine::Object;

namespace {

constexpr float kShore = kQuay.max.y;
// Below the ground at 0. The dinghies use it as their height too, so they float at any level set
// here.
constexpr float kSeaLevel = -0.4f;

/// The lawn leaves out the building, which would be painted twice.
void LayLand(Object& parent) {
    // The block that building and quay take up together, from the back wall to the shore. The
    // first three lawns surround it edge to edge without overlapping; the last two fill the strip
    // behind the showroom and the garden, which lie inside the block.
    const Area plot{{kQuay.min.x, kBack}, kQuay.max};
    const Area lawns[] = {{kWorld.min, {kWorld.max.x, kBack}},
                          {{kWorld.min.x, kBack}, {plot.min.x, kShore}},
                          {{plot.max.x, kBack}, {kWorld.max.x, kShore}},
                          {plot.min, {kShowroom.max.x, kShowroom.min.y}},
                          kGarden};
    for (const Area& lawn : lawns) Place(parent, building::Lawn(lawn.Size()), lawn.Middle());
    // The planting stops 2 short of the shore.
    PlantParkland(parent, {{-31, -32}, {31, kShore - 2}}, {&plot, 1});

    Place(parent, garden::Fountain(), kGarden.Middle() + Vec3(0.2f, 0, 0.5f));
    Place(parent, garden::FlowerBed({3.6f, 0.9f}, kPurple), {kGarden.Middle().x, 0, kGarden.min.y + 0.9f});
    for (float z : {5.0f, 8.8f}) Place(parent, garden::Tuft(kWhite), {6.7f, 0, z});
    PlaceSolid(parent, garden::Hedge(kGarden.Size().x), {kGarden.Middle().x + 0.2f, 0, kFront - 0.2f});
}

void BuildHarbour(Object& parent) {
    const Area sea{{kWorld.min.x, kShore}, kWorld.max};
    ModelBuilder water;
    water.Quad(sea.Middle() + Vec3(0, kSeaLevel, 0), sea.Size(), Surface::Water(kWater, kSky, 1.6f));
    // The edge of the quay. With a height of 0.16 + 0.4 = 0.56 around y = -0.22, it reaches from
    // -0.5, just under the water, to 0.06, just above the ground.
    water.Box({0, kSeaLevel / 2 - 0.02f, kShore}, {kWorld.Size().x, 0.16f - kSeaLevel, 0.36f}, kCream).NoShadow();
    Place(parent, water.Build(), {});

    for (const auto& [berth, paint] : {std::pair(kArrivalFerry, kTeal), std::pair(kDepartureFerry, kCoral)}) {
        Place(parent, trattoria::Ferry(paint), berth);
        // Without this strip there would be nothing to walk on over the water. It is 4.8 long
        // around a point 1.6 shoreward of the berth, so it runs from 4.0 before the berth to 0.8
        // beyond it.
        engine::AddWalkable(parent, {1.8f, 4.8f}, berth - Vec3(0, 0, 1.6f));
        for (float side : kSides) Place(parent, trattoria::Bollard(), {berth.x + side * 1.15f, 0, kShore});
    }
    Place(parent, trattoria::Dinghy(kRed), {-9.8f, kSeaLevel, 17.0f}, 12);
    Place(parent, trattoria::Dinghy(kRoyal), {10.2f, kSeaLevel, 18.4f}, -20);
    Place(parent, trattoria::Dinghy(kOrange), {0.4f, kSeaLevel, 22.6f}, 8);
}

void BuildQuay(Object& parent) {
    PlaceGround(parent, building::Floor(kQuay.Size(), Surface::Tiles(Color::Hex(0xf6ead8), Color::Hex(0xe0cdb8), 0.9f)),
                kQuay.Middle());
    // Long enough to reach 0.6 past the last place in the queue, which is counted from 0. If that
    // place lay 10 beyond the desk, the carpet would be 10.6 long with its middle 5.3 from the
    // desk, so it starts exactly there. A longer queue lengthens it.
    const float carpet = QueuePlace(kQueueLength - 1).z + 0.6f - kDesk.z;
    Place(parent, building::Carpet({2.1f, carpet}), kDesk + Vec3(0, 0, carpet / 2));
    // Guests cross the gangways; the player stays ashore.
    engine::AddBarrier(parent, {kQuay.Size().x, 2, 0.3f}, {kQuay.Middle().x, 0, kShore - 0.1f});
    // Turned by 90 so that their length runs along z and closes the two ends of the quay.
    for (float x : {kQuay.min.x, kQuay.max.x})
        PlaceSolid(parent, garden::Hedge(kQuay.Size().y), {x, 0, kQuay.Middle().z}, 90);

    // Everything here comes in mirrored pairs about x = 0, so the way from the door to the water
    // stays open. Only the produce differs between the sides, in its colour.
    for (float side : kSides) {
        PlaceSolid(parent, garden::PottedPlant(garden::PlantStyle::Topiary), {side * 2.9f, 0, kFront + 0.7f});
        PlaceSolid(parent, furniture::Sofa(furniture::SofaStyle::Bench, kCoral), {side * 8.2f, 0, kFront + 0.9f});
        PlaceSolid(parent, worksite::Crates(), {side * 6.9f, 0, kShore - 1.3f}, side * 14);
        PlaceSolid(parent, galley::Produce(side < 0 ? kOrange : kLime), {side * 8.2f, 0, kShore - 1.1f}, -side * 10);
        PlaceSolid(parent, taproom::TowerStand(), {side * 9.4f, 0, kShore - 1.3f});
        Place(parent, trattoria::Festoon(4.6f), {side * 7.6f, 0, kShore - 0.1f});
    }
    PlaceSolid(parent, garden::FlowerBed({2.6f, 0.8f}, kYellow), {4.9f, 0, kFront + 0.7f});
    PlaceSolid(parent, garden::FlowerBed({2.6f, 0.8f}, kPink), {-4.9f, 0, kFront + 0.7f});
    // Stands at the front edge of the pink flower bed, which is 0.8 deep around kFront + 0.7 and
    // so ends at kFront + 1.1.
    Object& sign = PlaceSignboard(parent, {-4.7f, 0, kFront + 1.1f}, {2.8f, 0.8f}, kDarkLeaf, 0.6f);
    widgets::AddLabel(sign, widgets::Stretch(14), "RESTAURANT", 38);
}

}  // namespace

void BuildWaterfront(Object& parent) {
    LayLand(parent);
    BuildHarbour(parent);
    BuildQuay(parent);
}

}  // namespace content::restaurantscene
