/*
 * Puts the whole restaurant scene together and decides the order in which things can be bought.
 * BuildRestaurant creates the shared state, then the areas, and collects the pads they return.
 * LeadsTo links pads by adding one to what another opens, and Chain applies that to tables and
 * staff. The display comes last, since it needs the player, the desk place and the list of things
 * held back.
 */
#include "content/scenes/restaurant/RestaurantScene.h"

#include <algorithm>

#include "content/art/restaurant/Music.h"
#include "content/art/sounds/Sounds.h"
#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/restaurant/People.h"
#include "content/scenes/restaurant/display/Display.h"
#include "content/scenes/shared/Commons.h"
#include "engine/scene/Find.h"
#include "foundation/effects/FXManager.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/state/GameManager.h"
#include "restaurant/state/RestaurantCtrl.h"

namespace content {
using namespace restaurantscene;
using engine::Object;
using restaurant::SpendPoint;

namespace {

// Both objects are created apart from the Restaurant root. The money template is the same Bill
// that the cash piles use.
void BuildRunState() {
    Object& state = Object::Create("GameManager");
    state.Add<restaurant::SaveGameManager>();
    state.Add<restaurant::LoadManager>();
    state.Add<restaurant::GameManager>().money = Bill();

    auto& audio = Object::Create("AudioManager").Add<restaurant::AudioManager>();
    audio.backGround = sounds::RestaurantMusic();
    audio.specialAudios = {sounds::ShowGalop(), sounds::ShowDisco()};
    audio.attendCustomer = sounds::Welcome();
    audio.takeSomething = sounds::Clink();
    audio.cleaned = sounds::Squeak();
    audio.moneyCollect = sounds::MoneyCollect();
    audio.spendPoint = sounds::Paying();
    audio.unlock = sounds::Unlock();
}

// Appends, because objOpen already holds the goods that AddPad put there: one purchase reveals
// both the goods and the next pads.
void LeadsTo(SpendPoint& pad, std::initializer_list<SpendPoint*> nextPads) {
    for (SpendPoint* next : nextPads) pad.objOpen.push_back(next->Self());
}

/// Each purchase brings the next one or two, in the order of their prices: each table the next, and the staff one
/// each with the tables from the second on. Staff for whom the plan has no table left come with the last.
void Chain(const std::vector<SpendPoint*>& tables, const std::vector<SpendPoint*>& staff) {
    // Starts at 1 because the step from the first table to the second is not linked here: the
    // second table's pad is in objDoneTut. Writing `id + 1 <` avoids the wraparound that `size() -
    // 1` would give for an empty list.
    for (std::size_t id = 1; id + 1 < tables.size(); ++id) LeadsTo(*tables[id], {tables[id + 1]});
    // With six tables, staff 0 to 4 go with tables 1 to 5. A sixth would be clamped from 6 to 5
    // and share the last table.
    for (std::size_t id = 0; id < staff.size(); ++id)
        LeadsTo(*tables[std::min(id + 1, tables.size() - 1)], {staff[id]});
}

/// One for each post of the plan.
template <class Build>
std::vector<SpendPoint*> Hire(std::size_t posts, const Build& build) {
    std::vector<SpendPoint*> pads;
    pads.reserve(posts);
    // Keeps the address of what `build` returns, so it must return a reference to a pad that lives
    // on in the scene. Hence the explicit `auto&` of the lambdas below.
    for (int id = 0; id < int(posts); ++id) pads.push_back(&build(id));
    return pads;
}

// The first table and the first two cleaners and waiters have places in the order of purchases.
static_assert(plan::kTables.size() >= 2 && plan::kWaiterPosts.size() >= 2 && plan::kCleanerPosts.size() >= 2,
              "FloorPlan.h: the restaurant needs two tables, two waiters and two cleaners at least");

}  // namespace

void BuildRestaurant() {
    // First, so that a mismatch throws before any object exists.
    CheckPrices();
    BuildModeCommons();
    BuildRunState();
    Object& root = Object::Create("Restaurant");
    auto& restaurant = root.Add<restaurant::RestaurantCtrl>();
    restaurant.exitPoint = root.AddChild("ExitPoint", plan::kDepartureFerry);

    BuildWaterfront(root.AddChild("Waterfront"));
    BuildRooms(root.AddChild("Rooms"));
    const Lobby lobby = BuildLobby(root);
    // The kitchen is built first, as the bar takes its result. The bar in turn supplies the trash
    // circles that the waiters need below.
    const Bar bar = BuildBar(root, BuildKitchen(root));
    const Washroom washroom = BuildWashroom(root);

    Object& area = root.AddChild("EatArea");
    area.Add<restaurant::EatAreaCtrl>();
    std::vector<SpendPoint*> tables;
    tables.reserve(plan::kTables.size());
    for (int id = 0; id < std::ssize(plan::kTables); ++id) tables.push_back(&BuildTable(area, id));
    const auto waiters = Hire(
        plan::kWaiterPosts.size(), [&](int id) -> auto& { return BuildWaiter(area, id, bar.trash); });
    const auto cleaners = Hire(
        plan::kCleanerPosts.size(), [&](int id) -> auto& { return BuildCleaner(area, id); });

    // FurnishPad leaves pads hidden, so the chain needs this one switched on to begin.
    bar.pad.Self().SetActive(true);
    LeadsTo(bar.pad, {tables[0]});
    // The order of hiring. The inserts add whoever the plan has beyond those named, and the
    // static_assert keeps their iterators in range. With two waiters and two cleaners, only the
    // second waiter is added, which makes five.
    std::vector<SpendPoint*> staff{cleaners[0], &bar.barmanPad, waiters[0], cleaners[1]};
    staff.insert(staff.end(), waiters.begin() + 1, waiters.end());
    staff.insert(staff.end(), cleaners.begin() + 2, cleaners.end());
    Chain(tables, staff);
    LeadsTo(*waiters[0], {&BuildShow(area)});

    // Hidden here and handed to BuildDisplay, as nothing in this function shows them again. The
    // receptionist's pad is here because Chain does not include it.
    const restaurant::Refs<Object> objDoneTut{tables[1]->Self(),   lobby.receptionistPad.Self(),
                                              washroom.pad.Self(), washroom.paperSource,
                                              bar.trash.food,      bar.trash.towers};
    foundation::SetShown(objDoneTut, false);
    BuildDisplay({.player = BuildRestaurantPlayer(),
                  .effects = *engine::Find<foundation::FXManager>(),
                  .root = restaurant,
                  .deskPlace = lobby.deskPlace,
                  .objDoneTut = objDoneTut});
}

}  // namespace content
