/*
 * Builds the outdoors around the hotel: lawns, street, forecourt, ramp, garage and trees. Most
 * pieces are measured from the floor plan's areas, so that neighbours meet along the plan's edges.
 * BuildGrounds runs each step into the same root, and besides scenery the steps add the walkable
 * areas and barriers that bound where people go. Lawns and trees read the zone and room counts, so
 * those must be set beforehand.
 */
#include "content/scenes/hotel/Grounds.h"

#include <vector>

#include "content/art/hotel/Vehicles.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Garden.h"
#include "content/art/scenery/Place.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/shared/Parkland.h"
#include "content/scenes/shared/Signboard.h"
#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"

namespace content::hotelscene {
using namespace palette;
using namespace plan;
using engine::Object;

namespace {

constexpr Color kAsphalt = Color::Hex(0x8f8cae);
constexpr float kFarPavementWidth = 1.8f;

/// The lawn leaves out the building and the ramp: the one would be painted twice, the other lies below it. The cells
/// of a short last row that hold no zone are lawn too.
void LayLawns(Object& root) {
    const Area world = World();
    // In an Area y stands for the world's z. The narrow strip between ramp and store, for example,
    // covers x -14.5 to -12 and z 0 to 5.
    std::vector<Area> lawns = {
        {world.min, {world.max.x, Wings().min.y}},          {{world.min.x, Wings().min.y}, {Wings().min.x, 0}},
        {{Wings().max.x, Wings().min.y}, {world.max.x, 0}}, {{world.min.x, 0}, {kRamp.min.x, world.max.y}},
        {{kRamp.max.x, 0}, {kStore.min.x, kYard.min.y}},    {{kTravelHall.max.x, 0}, {world.max.x, kStreet.min.y}},
        {{kLane.max.x, kStreet.max.y}, world.max},
    };
    // Covers the cells after the last zone up to a full row. With 7 zones there are 3 rows, so
    // cells 7 and 8 become lawn; with 9 the loop does nothing.
    for (int cell = ZoneCount(); cell < 3 * ZoneRows(); ++cell) lawns.push_back(ZoneArea(cell));
    for (const Area& lawn : lawns) Place(root, building::Lawn(lawn.Size()), lawn.Middle());
}

void LayStreet(Object& root) {
    ModelBuilder street;
    const Vec2 across{World().Size().x, kStreet.Size().y};
    const float middle = kStreet.Middle().z;
    // The flat pieces are stacked a few millimetres apart, the lane at -0.03, the road at -0.025,
    // the lines at -0.015 and the crossing at -0.01. Pieces that overlap in one plane would
    // flicker, so a new marking needs a height of its own.
    street.Quad({0, -0.025f, middle}, across, kAsphalt);
    street.Quad(kLane.Middle() + Vec3(0, -0.03f, 0), kLane.Size(), kAsphalt);
    // Mirrored from x 3 outward, so that the innermost dashes, which begin at 2.4, stay clear of
    // the crossing, which ends at 1.3.
    for (float x = 3; x < kStreet.max.x; x += 2.5f) {
        for (float side : kSides) street.Quad({side * x, -0.015f, middle + 0.3f}, {1.2f, 0.16f}, kWhite);
    }
    for (int bar = -2; bar <= 2; ++bar) street.Quad({0, -0.01f, middle + float(bar)}, {2.6f, 0.55f}, kWhite);
    // Each span is a start and an end along x. The gap between them, from -17.3 to -14.5, is the
    // lane's mouth, which kerb and pavement must not cross.
    for (const Vec2& span : {Vec2(-kWorldHalfWidth, kLane.min.x), Vec2(kLane.max.x, kWorldHalfWidth)}) {
        const float x = (span.x + span.y) / 2;
        const float length = span.y - span.x;
        for (float z : {kStreet.min.y, kStreet.max.y}) street.Box({x, 0, z}, {length, 0.12f, 0.2f}, kWhite).NoShadow();
        street.Add(building::Pavement({length, kFarPavementWidth}), {x, 0, kStreet.max.y + kFarPavementWidth / 2});
    }
    Place(root, street.Build(), {});

    Place(root, building::Pavement(kForecourt.Size()), kForecourt.Middle());
    const Surface bricks = Surface::Planks(Color::Hex(0xf9d3b4), Color::Hex(0xeab894), 0.5f);
    Place(root, building::Floor(kYard.Size(), bricks), kYard.Middle());
    for (const Area& paved : {kForecourt, kYard}) engine::AddWalkable(root, paved.Size(), paved.Middle());
    // Guests cross the kerb to their coach; the player does not.
    engine::AddBarrier(root, {kForecourt.Size().x, 2, 0.3f}, {kForecourt.Middle().x, 0, kForecourt.max.y});
    for (const auto& [place, color] : {std::pair(kArrivalCoach, kTeal), std::pair(kDepartureCoach, kCoral)}) {
        Place(root, vehicles::Coach(color), place, -90);
        // The street gets no walkable area of its own, only this patch at each coach. It runs from
        // z 11.5 to 15.1 and so overlaps the forecourt, which ends at 12.8; that overlap joins the
        // two for the guests.
        engine::AddWalkable(root, {1.6f, 3.6f}, place - Vec3(0, 0, 0.8f));
    }
    Place(root, vehicles::Car(vehicles::CarStyle::Taxi, kYellow), {12.0f, 0, kArrivalCoach.z - 0.2f}, -90);
}

Model CafeTable(Color color) {
    ModelBuilder cafe;
    cafe.Add(furniture::RoundTable(0.45f, kWhite));
    for (float side : kSides) cafe.Add(furniture::Chair(color), {side * 0.8f, 0, 0}, -side * 90);
    cafe.Cylinder({0, 1.0f, 0}, 0.035f, 1.6f, kWhite);
    cafe.Cone({0, 1.85f, 0}, 0.85f, 0.4f, Surface::Stripes(color, kWhite, 0.24f));
    cafe.Sphere({0, 2.06f, 0}, 0.07f, kGold);
    return cafe.Build();
}

Model Planter() {
    ModelBuilder planter;
    planter.Cylinder({0, 0.15f, 0}, 0.7f, 0.3f, kWhite);
    planter.Disc({0, 0.305f, 0}, 0.6f, kGrass);
    planter.Add(garden::Tree(garden::TreeStyle::Fruit), {0, 0.3f, 0}, 0, 0.6f);
    return planter.Build();
}

void BuildForecourt(Object& root) {
    const float front = kLobby.max.y + 0.65f;
    // Each hedge spans 2.7 to 5.9 from the middle, which leaves the entrance, 2.2 to either side,
    // free.
    PlaceSolid(root, garden::Hedge(3.2f), {-4.3f, 0, front});
    PlaceSolid(root, garden::Hedge(3.2f), {4.3f, 0, front});
    PlaceSolid(root, garden::FlowerBed({3.0f, 0.9f}, kPink), {7.8f, 0, front});
    PlaceSolid(root, garden::FlowerBed({3.0f, 0.9f}, kYellow), {11.2f, 0, front});
    for (float x : {-9.6f, 2.0f}) PlaceSolid(root, garden::StreetLamp(), {x, 0, kForecourt.max.y - 0.5f});
    PlaceName(root, {-4.2f, 0, front + 0.5f}, "<star>HOTEL<star>", kWine);
    PlaceSolid(root, Planter(), {-13.3f, 0, 11.7f});
    PlaceSolid(root, furniture::Sofa(furniture::SofaStyle::Bench, kBlue), {-11.2f, 0, 11.2f});
    PlaceSolid(root, garden::FlowerBed({2.0f, 0.9f}, kPurple), {-8.4f, 0, 11.0f});
    PlaceSolid(root, CafeTable(kCoral), {8.0f, 0, 11.5f});
    PlaceSolid(root, CafeTable(kTeal), {11.0f, 0, 11.5f});
    PlaceSolid(root, garden::Hedge(kForecourt.Size().y), {kForecourt.max.x, 0, kForecourt.Middle().z}, 90);

    const float behindYard = kStore.min.x - kYard.min.x;
    PlaceSolid(root, garden::Hedge(behindYard), {kYard.min.x + behindYard / 2, 0, kYard.min.y});
    Place(root, garden::Tree(garden::TreeStyle::Blossom), {-13.2f, 0, 2.6f});
    // One barrier serves yard and forecourt alike: 12.8 - 5 = 7.8 long, it shuts their whole side
    // toward the lane.
    const float besideLane = kForecourt.max.y - kYard.min.y;
    engine::AddBarrier(root, {0.3f, 2, besideLane}, {kLane.max.x, 0, kYard.min.y + besideLane / 2});
    for (float z : {9.6f, 11.0f}) Place(root, garden::Bush(kYellow), {kLane.min.x - 0.9f, 0, z});
}

/// What a tall window shows beyond the coaches: cars parked along the far kerb, and a pavement with lamps, benches and
/// trees in front of a fence. The player never gets there, and nobody walks there but the cars into the lane.
void DressFarSide(Object& root) {
    using enum vehicles::CarStyle;
    const float kerb = kStreet.max.y;
    const float pavement = kerb + kFarPavementWidth / 2;
    // Clear of the crossing and of the cars that turn into the lane.
    const std::pair<float, Model> parked[] = {
        {4.6f, vehicles::Car(Hatchback, kBlue)},    {8.4f, vehicles::Car(Van, kOrange)},
        {-4.4f, vehicles::Car(Convertible, kPink)}, {-8.6f, vehicles::Car(Hatchback, kGreen)},
        {14.8f, vehicles::Car(Taxi, kYellow)},      {-24.0f, vehicles::Car(Van, kPurple)},
        {22.0f, vehicles::Car(Convertible, kRed)},
    };
    for (const auto& [x, car] : parked) Place(root, car, {x, 0, kerb - 1.0f}, x > 0 ? 90.0f : -90.0f);

    const Model lamp = garden::StreetLamp();
    const Model bench = furniture::Sofa(furniture::SofaStyle::Bench, kTeal);
    const Model planter = Planter();
    const Model shrub = garden::Bush(kYellow);
    for (float x = -33; x <= 33; x += 3.5f) {
        if (std::abs(x - kLaneMiddle) < 2.5f) continue;
        // Taken from the position and not from a counter, so that the place skipped at the lane
        // does not shift the rhythm. That place, x -15.5, is step 5 with beat 2, so one bench
        // drops out. Rounding comes before the cast, which alone would cut 4.9999 down to 4.
        const int beat = static_cast<int>(std::round((x + 33) / 3.5f)) % 3;
        const Model& item = beat == 0 ? lamp : beat == 1 ? planter : bench;
        Place(root, item, {x, 0, pavement + (beat == 2 ? 0.35f : 0.0f)}, beat == 2 ? 180.0f : 0.0f);
        if (beat == 1) Place(root, shrub, {x + 1.2f, 0, pavement + 0.55f});
    }
    for (const Vec2& span : {Vec2(-kWorldHalfWidth, kLane.min.x), Vec2(kLane.max.x, kWorldHalfWidth)}) {
        Place(root, garden::Fence(span.y - span.x), {(span.x + span.y) / 2, 0, kerb + kFarPavementWidth});
    }
    // The lane beyond the street is kerbed and lit like the street.
    for (float side : kSides) {
        const float x = kLaneMiddle + side * (kLane.Size().x / 2 + 0.5f);
        // Two lamps to a side, at z 22.2 and 28.2; the next, at 34.2, would lie past the lane's
        // end at 34.
        for (float z = kerb + 4; z < kLane.max.y; z += 6) Place(root, lamp, {x, 0, z});
    }
}

Model Garage() {
    constexpr float kDepth = 1.6f;
    const float slope = std::tan(glm::radians(kRampDegrees));
    const Vec2 ramp = kRamp.Size();
    const Vec3 middle = kRamp.Middle();
    ModelBuilder garage;
    // Over its 8.3 metres the ramp sinks about 1.46, so its middle lies half of that below the
    // ground, and 0.03 more to meet the lane's surface. Tilting cuts the quad's reach to about
    // 0.985 of its length, which the factor 1.02 makes up for.
    garage.Quad(middle - Vec3(0, slope * ramp.y / 2 + 0.03f, 0), {ramp.x, ramp.y * 1.02f}, kAsphalt)
        .Turn(-kRampDegrees, 0, 0);
    for (float z : {5.0f, 6.0f}) {
        // The height follows the slope down from the ramp's upper edge at z 8.6: at z 5 it is
        // about -0.63, which is 0.03 above the asphalt.
        garage.Prism({kLaneMiddle, (z - kRamp.max.y) * slope, z}, {0.9f, 0.55f, 0.02f}, kYellow)
            .Turn(-90 - kRampDegrees, 0, 0)
            .NoShadow();
    }
    for (float side : kSides) {
        garage.Box(middle + Vec3(side * ramp.x / 2, 0.2f - kDepth / 2, 0), {0.24f, kDepth, ramp.y}, kPavement);
    }

    // The hall is solid and dark, so that cars vanish into it.
    const float length = kGarageFront + 0.2f;
    const Vec3 hall{kLaneMiddle, 0, kGarageFront - length / 2};
    // Its face is at z 3.5, half a metre behind the front of the side walls, and kCarEnd, at z
    // 1.5, lies inside it.
    garage.Box(hall + Vec3(0, -0.5f, -0.25f), {ramp.x - 0.1f, 2.2f, length - 0.5f}, Surface::Glowing(kInk)).Bevel(0);
    for (float side : kSides) garage.Box(hall + Vec3(side * ramp.x / 2, 0.3f, 0.1f), {0.4f, 0.8f, length - 0.2f}, kSky);
    garage.Box(hall + Vec3(0, 0.75f, 0.15f), {ramp.x + 0.6f, 0.3f, length - 0.2f}, kWhite).Bevel(0.08f);
    garage.Quad(hall + Vec3(0, 0.906f, 0.1f), {ramp.x + 0.2f, length - 0.7f}, kGrass);
    for (float side : kSides)
        garage.Add(garden::Bush(side < 0 ? kPink : kYellow), hall + Vec3(side * 0.8f, 0.9f, -0.7f));
    return garage.Build();
}

/// Trees stand around the building, in the empty cells of its last row too, and stop short of the world's edge.
void PlantGardens(Object& root) {
    // The first area spans the front of the building and the forecourt, and goes on to x 18.5. The
    // street's is widened by 2.6 to take in the far pavement and the fence, 1.8 behind the kerb.
    std::vector<Area> taken = {{kRamp.min, {18.5f, kStreet.min.y}}, kLane, {kStreet.min, kStreet.max + Vec2(0, 2.6f)}};
    for (int zone = 0; zone < ZoneCount(); ++zone) taken.push_back(ZoneArea(zone));
    PlantParkland(root, {{-32.4f, World().min.y + 6.2f}, {33, 26}}, taken);
}

}  // namespace

void BuildGrounds(Object& root) {
    LayLawns(root);
    LayStreet(root);
    DressFarSide(root);
    BuildForecourt(root);
    // The model is built in world coordinates, hence the empty position.
    Place(root, Garage(), {});
    PlaceName(root, {kLaneMiddle, 0.9f, kGarageFront - 0.3f}, "PARKING", kRoyal);
    PlantGardens(root);
}

}  // namespace content::hotelscene
