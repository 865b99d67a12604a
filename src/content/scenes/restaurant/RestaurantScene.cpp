#include "content/scenes/restaurant/RestaurantScene.h"

#include "content/art/restaurant/Music.h"
#include "content/art/sounds/Sounds.h"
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

void LeadsTo(SpendPoint& pad, std::initializer_list<SpendPoint*> nextPads) {
    for (SpendPoint* next : nextPads) pad.objOpen.push_back(next->Self());
}

}  // namespace

void BuildRestaurant() {
    BuildModeCommons();
    BuildRunState();
    Object& root = Object::Create("Restaurant");
    auto& restaurant = root.Add<restaurant::RestaurantCtrl>();
    restaurant.exitPoint = root.AddChild("ExitPoint", plan::kDepartureFerry);

    BuildWaterfront(root.AddChild("Waterfront"));
    BuildRooms(root.AddChild("Rooms"));
    const Lobby lobby = BuildLobby(root);
    const Bar bar = BuildBar(root, BuildKitchen(root));
    const Washroom washroom = BuildWashroom(root);

    Object& area = root.AddChild("EatArea");
    area.Add<restaurant::EatAreaCtrl>();
    std::vector<SpendPoint*> tables;
    tables.reserve(plan::kTables.size());
    for (int id = 0; id < std::ssize(plan::kTables); ++id) tables.push_back(&BuildTable(area, id));
    const std::array waiters{&BuildWaiter(area, 0, bar.trash), &BuildWaiter(area, 1, bar.trash)};
    const std::array cleaners{&BuildCleaner(area, 0), &BuildCleaner(area, 1)};

    // Each purchase brings the next one or two, in the order of their prices.
    bar.pad.Self().SetActive(true);
    LeadsTo(bar.pad, {tables[0]});
    LeadsTo(*tables[1], {tables[2], cleaners[0]});
    LeadsTo(*tables[2], {tables[3], &bar.barmanPad});
    LeadsTo(*tables[3], {tables[4], waiters[0]});
    LeadsTo(*tables[4], {tables[5], cleaners[1]});
    LeadsTo(*waiters[0], {&BuildShow(area)});
    LeadsTo(*tables[5], {waiters[1]});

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
