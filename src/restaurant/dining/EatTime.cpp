/*
 * Takes a table through its stages: a couple is welcomed, sits and orders, eats once the order is
 * complete, then pays and leaves a dirty table, which cleaning frees. The guests, the order menu,
 * the money pile and the area's queues are driven from here. The stage decides which calls count,
 * since both guests report the same events.
 */
#include "restaurant/dining/EatTime.h"

#include <algorithm>
#include <utility>

#include "engine/timing/Random.h"
#include "restaurant/cash/MoneyCollector.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/guests/Customer.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/state/RestaurantCtrl.h"
#include "restaurant/tutorial/Tutorial.h"

namespace restaurant {

void SpawnFoodInDesk::OpenFood(const Food& food) {
    const Ref<Seat> seat = TakeFirstFree(food.foodSO->foodType == FoodType::Beer ? beerSeats : foodSeats);
    const auto recipe = std::ranges::find(foods, food.Name(), &engine::Template::Name);
    // Without a free place or a template of that name the food is just not shown; the order goes
    // on.
    if (!seat || recipe == foods.end()) return;
    // The model becomes a child of this object, so the seat's world position is converted to local
    // space first.
    shown.emplace_back(recipe->Instantiate({.position = Self().ToLocal(seat->Position()), .parent = &Self()}));
}

void SpawnFoodInDesk::DirtyTable() {
    // The exchange leaves the list empty for the next couple.
    for (const auto& model : std::exchange(shown, {})) model->Destroy();
    for (const auto& seat : beerSeats) seat->isFill = false;
    for (const auto& seat : foodSeats) seat->isFill = false;
    dirtyTable->SetActive(true);
}

void EatTime::OnFindReferences() {
    eatTable = Self().Child("Interior/EatTable");
    eatChair = Self().Child("Interior/EatChair");
    cleanIndicator = Self().Child("IndicatorClear");
    menuOrderCtrl = FindPart<MenuOrderCtrl>(*this);
    spawnFoodInDesk = FindPart<SpawnFoodInDesk>(*this);
    moneyCollector = FindPart<MoneyCollector>(*this);
    eatAreaCtrl = Self().GetInParents<EatAreaCtrl>();
    // Each served item appears on the table; the completed order starts the meal.
    menuOrderCtrl->served.Connect(&*spawnFoodInDesk, &SpawnFoodInDesk::OpenFood);
    menuOrderCtrl->completed.Connect(this, &EatTime::CustomerEat);
}

void EatTime::SaveState() const { Writer().SaveStateEatTime(id, eatAreaCtrl->id, IsUnlock(), PriceLeft()); }

int EatTime::FullPrice() const { return RestaurantProfile::Load().eatTimeSOs.at(id).price; }

void EatTime::Welcome(const Refs<Customer>& couple) {
    stage = Stage::Taken;
    customers = couple;
    // Guest 0 gets chair 0 and guest 1 gets chair 1, so the chair object needs a child for each
    // guest.
    for (int i = 0; i < std::ssize(couple); ++i) couple[i]->GoToEatTime(eatChair->Child(i), *this);
}

void EatTime::OpenOrder() {
    // The first guest to sit moves the stage to Ordered; the second then returns here, and the
    // couple has one order.
    if (stage != Stage::Taken) return;
    stage = Stage::Ordered;
    const MenuCtrl& menu = *Restaurant().kitchenZoneCtrl.menuCtrls.at(eatAreaCtrl->id);
    // Reading the flag also clears it, so the order after the tutorial's is random.
    if (std::exchange(isTut, false)) {
        menuOrderCtrl->SetFood(menu.Find(Tutorial::kBeer));
        menuOrderCtrl->SetFood(menu.Find(Tutorial::kDish));
    } else {
        // The count is drawn once, as the loop starts, and not on each pass.
        for (int beers = engine::Random::Range(1, 3); beers > 0; --beers) menuOrderCtrl->SetFood(menu.GetBeer());
        for (int dishes = engine::Random::Range(1, 3); dishes > 0; --dishes) menuOrderCtrl->SetFood(menu.GetFood());
    }
    menuOrderCtrl->Open();
    eatAreaCtrl->AddEatTimesOrder(*this);
}

void EatTime::CustomerEat() {
    stage = Stage::Eating;
    // Whoever served it, no waiter should be sent for this order now.
    eatAreaCtrl->CheckAndDeductEatTimesOrderInList(*this);
    for (const auto& customer : customers) customer->Eating({});
}

void EatTime::DoneEat() {
    // The second guest to finish finds the stage already changed, so the bill is paid out once.
    if (stage != Stage::Eating) return;
    stage = Stage::Dirty;
    moneyCollector->SpawnMoney(menuOrderCtrl->Receipt());
    spawnFoodInDesk->DirtyTable();
    cleanIndicator->SetActive(true);
    eatAreaCtrl->AddEatTimeDirty(*this);
}

void EatTime::CleanDone() {
    AudioManager::Instance()->PlayCleanedSound();
    stage = Stage::Free;
    customers.clear();
    spawnFoodInDesk->CleanFood();
    menuOrderCtrl->CleanMenu();
    eatAreaCtrl->DeductEatTimeDirty(*this);
}

}  // namespace restaurant
