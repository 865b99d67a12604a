/*
 * Gives Server a waiter's answers: orders come from the tables of his dining area, and each food
 * names the place where it is taken.
 */
#include "restaurant/staff/WaiterCtrl.h"

#include "restaurant/carry/HumanHold.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/state/RestaurantCtrl.h"

namespace restaurant {

void WaiterCtrl::OnFindReferences() {
    Server::OnFindReferences();
    eatAreaCtrl = Self().GetInParents<EatAreaCtrl>();
}

void WaiterCtrl::SaveState() const { Writer().SaveStateWaiter(id, eatAreaCtrl->id, IsUnlock(), PriceLeft(), level); }

int WaiterCtrl::FullPrice() const { return RowOf(RestaurantProfile::Load().waiterSOs.at(id).level, level).price; }

// The bar area is the one with the dining area's number.
const BarAreaCtrl& WaiterCtrl::Bar() const { return *Restaurant().barZoneCtrl.barAreaCtrls.at(eatAreaCtrl->id); }

void WaiterCtrl::ClaimOrder() {
    const auto table = eatAreaCtrl->GetEatTimeOrder();
    if (!table) return;
    menu = table->menuOrderCtrl;
    posReceiveFood = table->posToGetFoodByWaiter;
}

const Food* WaiterCtrl::NextLine() { return menu->GetLastFood(); }

// Needs no check, as CheckIsHold asks only while `food` is set.
Ref<Object> WaiterCtrl::PlaceOfFood() const { return food->posToGetFood; }

// Serves all it can in one step. With 3 in hand and 2 wanted he gives 2, and the third is thrown
// away once FollowOrder drops the line.
void WaiterCtrl::HandOver() {
    while (staffHold->IsHolding() && ServeOne()) continue;
}

}  // namespace restaurant
