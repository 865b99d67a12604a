/*
 * Builds one dining table for two, from its rug to the pad that buys it. BuildTable looks up the
 * place by id, picks one cloth colour for all the parts, and gathers the working parts under an
 * object with an EatTime, which goes to the pad as the thing to open. The rug and the trough hang
 * on the area instead, apart from that object, and a parcel in the table's place becomes the pad's
 * lock.
 */
#include "content/art/restaurant/Fare.h"
#include "content/art/restaurant/Trattoria.h"
#include "content/art/scenery/Furniture.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/restaurant/Servings.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "restaurant/dining/CleanIndicator.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"

namespace content::restaurantscene {
using namespace palette;
using engine::Object;
using restaurant::Seat;

namespace {

constexpr std::array kCloths{kRed, kTeal, kOrange, kRoyal, kPink, kGreen};
constexpr float kCleaningSeconds = 1.6f;
/// The couple sits a little behind the table, turned toward the camera.
constexpr float kChairAngle = 114;
// At 114 degrees this puts a chair about 0.97 to the side of the table's middle and 0.43 behind
// it.
constexpr float kChairDistance = 1.06f;
constexpr Vec3 kBeforeTable{0, 0, 1.35f};
constexpr float kOrderReach = 2.0f;

// Table and chairs become one model, with each chair turned by 180 to face the table. The model
// stops nobody; BuildInterior adds the colliders, using the same angle and distance.
Model LaidTable(Color cloth) {
    ModelBuilder table;
    table.Add(trattoria::DiningTable(cloth));
    for (float side : kSides)
        table.Add(furniture::Chair(cloth), Around(side * kChairAngle, kChairDistance, 0), side * kChairAngle + 180);
    return table.Build();
}

void BuildInterior(Object& table, Color cloth) {
    Object& interior = table.AddChild("Interior");
    Place(interior, LaidTable(cloth), {});
    engine::AddRoundSolid(interior.AddChild("EatTable"), 0.6f);
    // The chairs get barriers and not solids: a barrier holds back the player but leaves the way
    // open for the guests who sit here.
    Object& chairs = interior.AddChild("EatChair");
    for (float side : kSides)
        engine::AddBarrier(chairs.AddChild("Chair", Around(side * kChairAngle, kChairDistance, 0)), {0.45f, 1, 0.45f});
}

void BuildTop(Object& table) {
    // The extra 0.005 keeps flat things on the table from lying in the same plane as its top.
    Object& object = table.AddChild("Top", {0, furniture::kTableHeight + 0.005f, 0});
    auto& top = object.Add<restaurant::SpawnFoodInDesk>();
    top.foods = TableServings();
    // Both lists are filled in the same order of sides, so the same index in each means the same
    // side of the table.
    for (float side : kSides) {
        top.foodSeats.push_back(object.AddChild("FoodSeat", {side * 0.33f, 0, 0.1f}).Add<Seat>());
        top.beerSeats.push_back(object.AddChild("BeerSeat", {side * 0.17f, 0, -0.38f}).Add<Seat>());
    }
    top.dirtyTable = object.AddChild("Leftovers").Add<engine::ModelRenderer>(fare::Leftovers()).Moving().Self();
    top.dirtyTable->SetActive(false);
}

void BuildCleaningMarker(Object& table) {
    const engine::Sprite sponge = icons::Emoji("🧽");
    Object& marker = table.AddChild("IndicatorClear", kBeforeTable);
    marker.tag = tags::kCleanIndicator;
    marker.SetActive(false);
    engine::AddRoundTrigger(marker, 0.7f);
    widgets::Pulse(widgets::AddFloorSpot(marker, {}, sponge, 1.15f).icon.Self(), 1.2f);
    // The marker stands in front of the table, so kBeforeTable is taken off again to bring the
    // timer over the table's middle, at (0, 1.9, -1.35) from the marker.
    marker.Add<restaurant::CleanIndicator>().cleanTimerAnim =
        AddTimer(marker, Vec3(0, 1.9f, 0) - kBeforeTable, sponge, kCleaningSeconds, "CleanDone");
}

}  // namespace

restaurant::SpendPoint& BuildTable(Object& area, int id) {
    // The id must be an index into the plan's tables; at() checks it.
    const Vec3 position = plan::kTables.at(id);
    const Color cloth = Cycling(kCloths, std::size_t(id));
    Place(area, building::RoundRug(1.45f, cloth.Lighter(0.25f)), position);
    // It also leads waiters round the chairs, which must stay walkable for those who sit on them.
    PlaceSolid(area, trattoria::Trough(2.5f, cloth.Lighter(0.5f)), position - Vec3(0, 0, 1.3f));

    Object& object = area.AddChild("EatTime" + std::to_string(id), position);
    auto& table = object.Add<restaurant::EatTime>();
    table.id = id;
    // Lies 1.2 in front of the table, exactly where the buying pad below is put, so the two should
    // be moved together.
    table.posToGetFoodByWaiter = object.AddChild("ServePoint", kBeforeTable - Vec3(0, 0, 0.15f));
    BuildInterior(object, cloth);
    BuildTop(object);
    BuildCleaningMarker(object);
    // A plate held anywhere over the serving spot's ring reaches the order, whichever way its carrier faces.
    engine::AddRoundTrigger(AddOrder(object, {0, 1.5f, -0.25f}).Self(), kOrderReach, 3);
    // The cash lies on the side toward x = 0: a table at x = 5 has it at -1.3 and one at x = -5 at
    // +1.3. For a table at x = 0 the sign is 0, which puts it straight in front.
    AddCashPile(object, {-glm::sign(position.x) * 1.3f, 0, 1.05f}, 1, 2);

    const auto picture = engine::Sprite::Thumbnail(trattoria::DiningTable(cloth), 0, 35);
    auto& pad = AddPad<restaurant::DeskEatTimeBuyPoint>(area, position + kBeforeTable - Vec3(0, 0, 0.15f), picture,
                                                        table, object);
    pad.objLock = {PlaceSolid(area, trattoria::Parcel({1.25f, 0.62f, 1.0f}, cloth), position - Vec3(0, 0, 0.3f))};
    return pad;
}

}  // namespace content::restaurantscene
