/*
 * Builds the pool with its lanes, cover and floats, the towel shelf, and the sunbeds with their
 * upgrades. What belongs to the open state hangs under one object, `floats` for the water and
 * "Opened" for a sunbed, so that a sale can bring it out as a whole. The manager is given the
 * queue, the lanes and the shelf, while each sunbed is a `SeaSeat` with one look per model.
 * `BuildPoolside` returns the pads for the scene to link, with entry 0 of the sunbeds left empty
 * because that one is open from the start.
 */
#include <algorithm>

#include "content/art/hotel/Worksite.h"
#include "content/art/pool/Cabins.h"
#include "content/art/pool/Cast.h"
#include "content/art/pool/Fittings.h"
#include "content/art/pool/Poses.h"
#include "content/art/pool/Seaside.h"
#include "content/art/pool/Sprays.h"
#include "content/art/pool/Sunbeds.h"
#include "content/art/pool/Waters.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/pool/Facilities.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/People.h"
#include "content/scenes/pool/Places.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "pool/carrying/Dispenser.h"
#include "pool/carrying/Receiver.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/guests/Guest.h"
#include "pool/pads/UpgradePoolBed.h"

namespace content::poolscene {
using namespace palette;
using namespace plan;
using namespace resort;
using engine::Object;

namespace {

/// The lanes from the middle outward, each as its distance from the middle in lane widths, the left one first.
std::array<float, kLanes> LanesInOrder() {
    // Four lanes start as -1.5, -0.5, 0.5, 1.5 and come out as 0.5, -0.5, 1.5, -1.5. The half step
    // for an even count keeps them centred on the pool.
    std::array<float, kLanes> lanes{};
    for (int lane = 0; lane < kLanes; ++lane) lanes[lane] = float(lane) - float(kLanes - 1) / 2;
    // The second comparison settles the ties between lanes equally far out, the positive one
    // first, so that the order is fixed.
    std::ranges::sort(lanes,
                      [](float a, float b) { return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b; });
    return lanes;
}

/// Swimmers jump in at the far end, toward the camera. The middle lane is taken first, and they stop in a wedge.
pool::Points AddLanes(Object& parent) {
    pool::Points lanes;
    for (float lane : LanesInOrder()) {
        // The plan's rectangle is flat, so its `y` is the scene's z. The edge lies 0.75 outside
        // the water at the far end.
        const Vec3 edge{lane * kWater.Size().x / kLanes, 0, kWater.min.y - 0.75f};
        Object& point = parent.AddChild("Lane", edge);
        point.AddChild("Edge");
        // The turn is measured from the lane's edge: 6.3 for a middle lane, 5.2 for one a lane
        // width away and 4.1 for the next. This makes the wedge.
        point.AddChild("Turn", {0, 0, 6.3f - 1.1f * std::abs(lane)});
        // `lanes.size()` is still this lane's index here, because the lane is added to the list
        // afterwards. Moving that line up would shift the colours by one.
        Place(parent, LaneMat(Cycling(kHues, lanes.size()).strong), edge);
        lanes.emplace_back(point.Add<pool::PointController>());
    }
    return lanes;
}

/// The pool's look while it is closed: a striped cover on the water, and cones about it.
Model PoolCover(Vec2 rim) {
    // The cones are part of the cover's model, so they come and go with it as one object.
    ModelBuilder cover;
    cover.Box({0, 0.06f, 0}, {rim.x, 0.04f, rim.y}, Surface::Stripes(kRoyal, kWhite, 0.6f)).Bevel(0.02f);
    for (float x : kSides) {
        for (float z : kSides) cover.Add(worksite::TrafficCone(), {x * (rim.x / 2 + 0.3f), 0, z * (rim.y / 2 - 0.4f)});
    }
    return cover.Build();
}

/// The pool opens with its pad: until then its cover lies on the water, and the floats are put away.
void SellWater(Object& pool, pool::PoolManager& manager, Object& floats) {
    const Vec2 rim = kWater.Size() + 2 * kCopingWidth;
    // The floats are what the sale opens, and the id 0 is the pool's row in the list of areas.
    auto& area = Sell<pool::BuyPointArea>(pool, kPoolPad, floats, icons::Emoji("🏊"), "Pool", 0);
    area.locked = Place(pool, PoolCover(rim), kWater.Middle());
    manager.opened = floats;
}

void BuildWater(Object& parent, Object& floats) {
    const Vec2 size = kWater.Size();
    // Puts the floats at the same origin as the water, so that one set of coordinates, such as
    // `corner` below, fits both.
    floats.SetLocalPosition(kWater.Middle());
    const Vec2 rim = size + 2 * kCopingWidth;
    Object& water = Place(parent, SwimmingPool(size, kLanes), kWater.Middle());
    engine::AddTrigger(water, {size.x, 1, size.y - 0.5f});
    water.Add<pool::WaterFXSpawn>();
    // Open to guests at the far end only, so that it is nobody's short cut.
    engine::AddBarrier(water, {rim.x, 2, rim.y});
    // The near end is closed with a band as deep as the coping. Its middle lies half a coping
    // inside the rim, which brings its outer face level with the rim.
    engine::AddSolid(water, {rim.x, 1, kCopingWidth}, {0, 0, (rim.y - kCopingWidth) / 2});
    for (float side : kSides) {
        engine::AddSolid(water, {0.15f, 1, rim.y}, {side * (rim.x - 0.15f) / 2, 0, 0});
        const Vec3 corner{side * size.x / 2, 0, size.y / 2};
        // The dolphins are turned 42 degrees either way from 180, so they face 138 and 222. The
        // spray below has the same yaw and must be changed along with it.
        Place(water, DolphinSpout(), corner, 180 + side * 42);
        // The fountains play while the pool is open.
        AddSpray(floats.AddChild("Spout", corner, 180 + side * 42), sprays::Water(3.4f, 0.82f), kDolphinSpout,
                 {42, 0, 0});
    }
    const float shallowEnd = size.y / 2 - 0.9f;
    fittings::Afloat(floats.AddChild("Flamingo", {-1.25f, kWaterLevel, shallowEnd}, 30), FlamingoRing(), 3.1f, 35);
    fittings::Afloat(floats.AddChild("Ball", {1.15f, 0.1f, shallowEnd + 0.2f}), BeachBall(), 2.3f, 120);
    fittings::Afloat(floats.AddChild("Duck", {2.1f, kWaterLevel, shallowEnd - 1.6f}, -40), RubberDuck(), 2.7f, 50);

    Object& chair = PlaceSolid(parent, LifeguardChair(), {-3.7f, 0, -16.6f}, 25);
    // The lifeguard is a child of the chair and stands at its origin; the sitting clip lifts the
    // body to the seat. Moving or turning the chair takes the lifeguard along.
    PlaceExtra(chair, cast::Lifeguard(), clips::Sit({0, kLifeguardSeatHeight, 0}), {});
}

pool::TowelShelf& BuildTowelShelf(Object& parent, const Stores& stores) {
    const Model towel = RolledTowel();
    Object& object = PlaceSolid(parent, Stall(kYellow.Mixed(kOrange, 0.5f)), kTowelShelf);
    auto& shelf = object.Add<pool::TowelShelf>();
    shelf.receivePoint = object.AddChild("ReceivePoint", {0.85f, 0, 0.9f}, 180);
    shelf.givePoint = object.AddChild("GivePoint", {0, kStallTop, 0});
    // The towel is captured by value, because the template is used after this function has
    // returned.
    shelf.towelPrefab = {"Towel", [towel](Object& held) { PlaceChanging(held, towel); }};
    for (int i = 0; i < shelf.towelAmount; ++i) {
        // Towels lie in rows of three, each row a towel's height above the last. Towel 4 is in row
        // 1 at the middle, x 0, and towel 5 beside it at x 0.66.
        const int row = i / 3;
        const Vec3 place{0.66f * float(i % 3 - 1), kStallTop + kTowelHeight * float(row), 0.08f};
        shelf.towelGameObjects.emplace_back(PlaceChanging(object, towel, place));
    }

    Object& drop = object.AddChild("Receiver", {-0.55f, 0, 1.15f});

    AddSupplySpot(drop, PictureOf(towel));
    auto& receiver = drop.Add<pool::ReceiveEndingPointController>(pool::HoldObjectEnum::Towel);
    // Towels that are delivered go to the very point that towels are given from, so `givePoint`
    // has to be set before this.
    receiver.receivePoint = shelf.givePoint;
    // Names the towel store, where the supply comes from, while the bubble below shows what is
    // wanted.
    receiver.objectToMoveCam = {stores.towels.Self()};
    receiver.objectsToActivate = {AddWish(object, "Wanted", {0, 0.9f, 0}, PictureOf(towel))};
    return shelf;
}

/// What all sunbeds are made from.
struct SunbedKit {
    // Both lists are indexed by model number, so they must be filled together. One kit is made for
    // all sunbeds, which spares drawing each model and picture again for every bed.
    std::vector<Model> models;
    std::vector<engine::Sprite> pictures;

    SunbedKit() {
        for (int model = 0; model < kSunbedModels; ++model) {
            models.push_back(Sunbed(model));
            pictures.push_back(SunbedPicture(model));
        }
    }
};

// Both towels are one model, so a pair is shown or hidden with a single object.
Object& AddTowels(Object& opened, const Model& towel) {
    ModelBuilder pair;
    for (float side : kSides) pair.Add(towel, {side * kSunbedHips.x, 0, 0});
    return PlaceChanging(opened, pair.Build());
}

/// `outward` is the side that is away from the water.
pool::SeaSeat& BuildSunbed(Object& object, const SunbedKit& kit, int id, float outward) {
    const Vec3 parasol{outward * 1.38f, 0, -0.3f};
    // The sale opens this child, so whatever a closed sunbed must not have, its solids and
    // cleaning spot included, goes under it. The `SeaSeat` itself sits on the outer object.
    Object& opened = object.AddChild("Opened");
    engine::AddSolid(opened, {kSunbedSize.x, 1, kSunbedSize.y}, {0, 0, -0.05f});
    engine::AddRoundSolid(opened, 0.3f, 1, parasol);
    AddIndicator(opened, {0, 0, 1.55f}, "🧹", {0, 1.5f, -0.2f});

    auto& seat = object.Add<pool::SeaSeat>();
    seat.id = id;
    seat.opened = opened;
    for (std::size_t i = 0; i < kSides.size(); ++i)
        seat.seaSeatPoints[i] = opened.AddChild("Point", {kSides[i] * kSunbedHips.x, 0, poses::kBeforeSunbed});

    // One pair of each kind serves all models: every look refers to the same two objects.
    Object& towels = AddTowels(opened, SpreadTowel());
    Object& usedTowels = AddTowels(opened, UsedTowel());
    for (std::size_t model = 0; model < kit.models.size(); ++model) {
        auto& look = Place(opened, kit.models[model], {}).Add<pool::SeaSeatComponent>();
        // The look's id is its place in the kit, which is also the number that the price table
        // offers.
        look.idComponent = int(model);
        look.upgradeImage = kit.pictures[model];
        look.umbrellaAnim = fittings::FoldingParasol(look.Self().AddChild("Parasol", parasol), int(model));
        look.towels = towels;
        look.usedTowels = usedTowels;
    }
    return seat;
}

/// One for each step of `seaSeatLevels`. Returns the first; they lie on one spot between the sunbed and the water.
Object& AddUpgrades(pool::SeaSeat& seat, const SunbedKit& kit, float outward) {
    // Built from the last level down, so that the following pad exists when it is needed. With
    // three levels, 3 gets no next, 2 gets 3, 1 gets 2, and 1 is returned.
    engine::Ref<Object> next;
    for (auto level = std::ssize(pool::PoolPrices::Load().seaSeatLevels); level >= 1; --level) {
        auto& upgrade = seat.Self().AddChild("Upgrade", {-outward * 1.85f, 0, 0}).Add<pool::UpgradePoolBed>(int(level));
        upgrade.seat = seat;
        upgrade.next = next;
        FurnishUpgradePad(upgrade.Self().AddChild("UpgradePoint").Add<pool::UpgradePointController>(),
                          kit.pictures.at(std::size_t(upgrade.offer.idLevels.front())));
        next = upgrade.Self();
    }
    // The table must hold at least one level, otherwise there is no pad to refer to.
    return *next;
}

}  // namespace

Poolside BuildPoolside(Object& root, const Stores& stores) {
    Object& object = root.AddChild("Pool");
    Object& floats = object.AddChild("Floats");
    BuildWater(object, floats);
    auto& manager = object.Add<pool::PoolManager>();
    SellWater(object, manager, floats);
    manager.waitPointController = AddCouplePoints(object, kPoolQueue, -30);
    manager.swimWaitPointController = AddLanes(object);
    manager.towelShelf = BuildTowelShelf(object, stores);

    const SunbedKit kit;
    Poolside pads{Sales(kSunbeds.size()), {}};
    for (std::size_t id = 0; id < kSunbeds.size(); ++id) {
        // The water lies about x 0, so the sign of the bed's x points away from it. A bed at x -4
        // has its parasol at -1.38 and its upgrade pad at 1.85 from its own middle. At x 0 both
        // would fall on the bed, so the plan must keep beds off the middle.
        const float outward = glm::sign(kSunbeds[id].x);
        Object& sunbed = object.AddChild("Sunbed" + std::to_string(id), kSunbeds[id]);
        pool::SeaSeat& seat = BuildSunbed(sunbed, kit, int(id), outward);
        // Comes before the check on the id, because the open sunbed can be upgraded too. The list
        // thereby keeps one entry per id.
        pads.upgrades.emplace_back(AddUpgrades(seat, kit, outward));
        if (id == 0) continue;
        pads.sunbeds[id] = Sell<pool::BuyPointPoolBed>(sunbed, {0, 0, 1.8f}, *seat.opened,
                                                       kit.pictures[pool::SeaSeat::kPlainModel], int(id));
        // The site takes the bed's place until the sale, as `opened` holds everything else that is
        // to be seen there.
        pads.sunbeds[id]->locked = PlaceSite(sunbed, kSunbedSize, kTeal);
    }
    return pads;
}

}  // namespace content::poolscene
