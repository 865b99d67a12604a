/*
 * Builds the mud baths, the saunas and the pumps, each as a tree of models, colliders and sprays
 * with a controller whose fields are wired up here. A bath or sauna is split in two: an outer
 * object, which carries the controller and the pad, and a child with the fittings, which is what
 * the pad is given to open. BuildMudBaths and BuildSaunas return their sales indexed by facility
 * id, with the first slot left as constructed. The saunas refer to the stone dispenser, so the
 * stores have to be built before them.
 */
#include "content/art/pool/Spa.h"

#include "content/art/hotel/Worksite.h"
#include "content/art/pool/Fittings.h"
#include "content/art/pool/Poses.h"
#include "content/art/pool/Sprays.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/Places.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "pool/carrying/Dispenser.h"
#include "pool/carrying/Receiver.h"
#include "pool/cash/Pile.h"
#include "pool/cleaning/Pipes.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/Saunas.h"

namespace content::poolscene {
using namespace palette;
using namespace plan;
using namespace resort;
using engine::Object;

namespace {

// Half a turn about the x axis, which flips a spray from up to down.
constexpr Vec3 kPouring{180, 0, 0};

// Merges tub and mud into one model for the picture on the pad. BuildMudBath places the two apart
// instead, because there the mud is an object that the controller handles by itself.
Model FullTub(Color trim) {
    ModelBuilder tub;
    tub.Add(MudTub(trim));
    tub.Add(MudFilling());
    return tub.Build();
}

// Returns the child that holds the tub, for the caller to hand to the pad. The controller goes on
// the outer object, so it isn't part of what the pad opens.
Object& BuildMudBath(Object& object, Color trim) {
    Object& opened = Place(object, MudTub(trim), {});
    engine::AddRoundSolid(opened, kTubRadius, 1);
    AddIndicator(opened, {0, 0, 1.6f}, "🧽", {0, 1.6f, -0.2f});

    auto& bath = object.Add<pool::MudBath>();
    bath.opened = opened;
    bath.mudPoint = opened.AddChild("MudPoint", {0, 0, poses::kBeforeTub});
    bath.mudCylinder = PlaceChanging(opened, MudFilling());
    // The bubbles hang from the mud, not from the tub, so that they go when the mud is hidden.
    AddSpray(*bath.mudCylinder, sprays::MudBubbles(), {0, kMudLevel, 0});
    bath.tap = AddSpray(opened, sprays::Water(0.8f, 0.3f), kTubSpout, kPouring);
    bath.dirt = PlaceChanging(opened, MudSplatter());
    return opened;
}

/// Returns the barrier across the door.
engine::Collider& AddSaunaWalls(Object& opened) {
    constexpr float kWall = 0.2f;
    const Vec2 half = kSaunaSize / 2.0f;
    // The width of front wall left on each side of the door. In a room 4 wide with a door of 1.2
    // this is 2 - 0.6 = 1.4, and the two pieces are centred at 2 - 0.7 = 1.3 either way, so that
    // each runs from the door's edge at 0.6 to the corner at 2.
    const float besideDoor = half.x - kSaunaDoorWidth / 2;
    // A block along the whole back wall: 0.95 deep and centred 0.4 in front of the wall's line, it
    // ends 0.875 inside the room.
    engine::AddSolid(opened, {kSaunaSize.x, 1, 0.95f}, {0, 0, 0.4f - half.y});
    engine::AddSolid(opened, {0.72f, 1, 0.72f}, kSaunaStove);
    for (float side : kSides) {
        engine::AddSolid(opened, {kWall, 1, kSaunaSize.y}, {side * half.x, 0, 0});
        engine::AddSolid(opened, {besideDoor, 1, kWall}, {side * (half.x - besideDoor / 2), 0, half.y});
    }
    return engine::AddBarrier(opened, {kSaunaDoorWidth, 2, kWall}, {0, 0, half.y});
}

// Sets up the stove's two states as opposite lists. The hot stones, with their heat, are what the
// receiver switches off; the ashes, the drop spot and the wish are what it switches on. It takes
// the same kind of object that the stone store's dispenser hands out, and the two must stay equal
// for a delivery to count.
void AddStoneReceiver(Object& opened, const Stores& stores) {
    const engine::Sprite pail = PictureOf(StonePail());
    Object& drop = opened.AddChild("Receiver", {kSaunaStove.x, 0, kSaunaSize.y / 2 + 0.95f});

    Object& hot = PlaceChanging(opened, HotStones(), kSaunaStove);
    AddSpray(hot, sprays::Heat(), {0, 0.9f, 0});

    auto& receiver = drop.Add<pool::ReceiveEndingPointController>(pool::HoldObjectEnum::Sauna);
    receiver.receivePoint = opened.AddChild("Stove", kSaunaStove + engine::kUp * 0.5f);
    receiver.objectToMoveCam = {stores.stones.Self()};
    receiver.objectsToDeactivate = {hot};
    receiver.objectsToActivate = {PlaceChanging(opened, Ashes(), kSaunaStove), AddSupplySpot(drop, pail),
                                  AddWish(opened, "Wanted", kSaunaStove + engine::kUp * 0.8f, pail)};
}

Object& BuildSauna(Object& object, Color trim, const Stores& stores) {
    Object& opened = Place(object, Sauna(trim), {});
    // It reaches into the doorway, so that the door's barrier never closes on the player.
    engine::AddTrigger(object, {kSaunaSize.x - 0.6f, 1, kSaunaSize.y - 0.3f});
    // The first trigger stops 0.15 short of the door's line and this one spans 0.15 to either side
    // of it, so they meet without a gap. In a room 4 deep, the first ends at 1.85 and this one
    // covers 1.85 to 2.15.
    engine::AddTrigger(object, {kSaunaDoorWidth - 0.6f, 1, 0.3f}, {0, 0, kSaunaSize.y / 2});
    AddStoneReceiver(opened, stores);

    // Goes on the object that has the two triggers, while what it shows and locks hangs beneath
    // the opened child.
    auto& room = object.Add<pool::SaunaRoomController>();
    room.opened = opened;
    for (std::size_t i = 0; i < kSides.size(); ++i)
        room.points[i] = opened.AddChild("Point", {kSides[i] * 0.47f, 0, kSaunaBenchZ + poses::kBeforeBench});
    room.moneyManager = AddCashPile(opened, {1.25f, 0, kSaunaSize.y / 2 + 1.0f}, 1, 3);
    room.animator = fittings::SaunaDoor(opened.AddChild("Door", {0, 0, kSaunaSize.y / 2}), trim);
    room.effect = AddSpray(opened, sprays::Steam(), {0, 0.5f, 0});
    room.lockRoom = AddSaunaWalls(opened);
    return opened;
}

/// Barriers across the garden's side toward the pool, while it is closed.
Model ClosedGarden() {
    ModelBuilder barriers;
    // Turned by 90 degrees, the barriers run along z: the first from 0 to -2.6, the second from -3
    // to -5.6. The cone at -2.8 fills the gap between them.
    for (float z : {-1.3f, -4.3f}) barriers.Add(worksite::Barrier(2.6f), {0, 0, z}, 90);
    barriers.Add(worksite::TrafficCone(), {0, 0, 1.2f});
    barriers.Add(worksite::TrafficCone(), {0, 0, -2.8f});
    return barriers.Build();
}

/// The garden opens with its pad: until then guests pass it by, and its baths stand idle.
void SellGarden(Object& baths, pool::MudBathManager& manager) {
    // Between the pad and the bath that is open from the start, which the camera shows together when it opens.
    Object& opened = baths.AddChild("Opened", (kMudBaths.front() + kMudGardenPad) / 2.0f);
    auto& area = Sell<pool::BuyPointArea>(baths, kMudGardenPad, opened, icons::Emoji("🛁"), "MudBath", 1);
    area.locked = Place(baths, ClosedGarden(), {kMudGarden.max.x + 0.2f, 0, 0});
    // The manager gets the same object as the pad, so that both go by one state of the garden.
    manager.opened = opened;
}

}  // namespace

Sales BuildMudBaths(Object& root) {
    Object& baths = root.AddChild("MudBaths");
    auto& manager = baths.Add<pool::MudBathManager>();
    SellGarden(baths, manager);
    manager.waitPointController = AddPoints(baths, kMudQueue);
    manager.pointsToSneak = AddPoints(baths, kSneakPoints, -75);

    Sales sales(kMudBaths.size());
    for (std::size_t id = 0; id < kMudBaths.size(); ++id) {
        const Color trim = Cycling(kHues, id).strong;
        Object& bath = baths.AddChild("MudBath" + std::to_string(id), kMudBaths[id]);
        Object& opened = BuildMudBath(bath, trim);
        // The first bath gets no pad and no building site, and its slot in the sales stays as
        // constructed. Code that walks the sales has to allow for that.
        if (id == 0) continue;
        sales[id] = Sell<pool::BuyPointMudBath>(bath, {0, 0, 1.9f}, opened, PictureOf(FullTub(trim)), int(id));
        sales[id]->locked = PlaceSite(bath, Vec2(2 * kTubRadius), trim);
    }
    return sales;
}

Sales BuildSaunas(Object& root, const Stores& stores) {
    constexpr std::array kTrims{kRed, kGreen, kRoyal};
    Object& saunas = root.AddChild("Saunas");
    std::vector<Vec3> waitPlaces;
    for (const Vec3& bench : kSaunaBenches) {
        // The number of places gathered so far doubles as the bench's index, so the colour has to
        // be picked before the push below.
        PlaceSolid(saunas, WaitingBench(Cycling(kHues, waitPlaces.size()).strong), bench);
        waitPlaces.push_back(bench + Vec3(0, 0, poses::kBeforeBench));
    }
    saunas.Add<pool::SaunaMananger>().waitPoints = AddCouplePoints(saunas, waitPlaces);

    Sales sales(kSaunas.size());
    for (std::size_t id = 0; id < kSaunas.size(); ++id) {
        Object& sauna = saunas.AddChild("Sauna" + std::to_string(id), kSaunas[id]);
        const Color trim = Cycling(kTrims, id);
        Object& opened = BuildSauna(sauna, trim, stores);
        if (id == 0) continue;
        sales[id] = Sell<pool::BuyPointSaunaRoom>(sauna, {0, 0, 2.6f}, opened, PictureOf(Sauna(trim)), int(id));
        sales[id]->locked = PlaceSite(sauna, kSaunaSize, trim);
    }
    return sales;
}

static_assert(kPumps.size() >= 2, "FloorPlan.h: the tutorial's two leaks are those of the first two pumps");

void BuildPipes(Object& root) {
    Object& pipes = root.AddChild("Pipes");
    pipes.Add<pool::PipelineManager>();
    for (const Vec3& place : kPumps) {
        Object& object = pipes.AddChild("Pipe", place);
        engine::AddSolid(object, {2.1f, 1, 0.95f});
        AddIndicator(object, {0, 0, 1.2f}, "🔧", {0, 2.0f, -0.2f});
        AddGemPile(object, {1.25f, 0, 1.3f});

        auto& pipe = object.Add<pool::PipelineController>();
        pipe.animator = fittings::RattlingPump(object.AddChild("Pump"), kMudGarden.Holds(place) ? kOrange : kBlue);
        pipe.cleanFX = AddSpray(object, sprays::Water(0.5f, 0.2f), kPipeOutlet, kPouring);
        pipe.cleanFX->Require<engine::Particles>().style.rate = 10;
        pipe.dirtyFx = PlaceChanging(object, Sludge());
        // Hangs from the sludge, so that hiding the sludge stops the leak from showing too.
        AddSpray(*pipe.dirtyFx, sprays::Leak(), kPipeJoint, {15, 0, 0});
    }
}

}  // namespace content::poolscene
