/*
 * Gives Server a barman's answers: orders come from the seats of his bar, and drinks from the
 * tower of the line. It also puts a random bottle in his hand while he is idle.
 */
#include "restaurant/staff/BarmanCtrl.h"

#include <utility>

#include "engine/timing/Random.h"
#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/bar/BoomgBeerCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/tables/RestaurantProfile.h"

namespace restaurant {

void BarmanCtrl::SaveState() const { Writer().SaveStateBarman(id, Bar().id, IsUnlock(), PriceLeft(), level); }

int BarmanCtrl::FullPrice() const { return RowOf(RestaurantProfile::Load().barmanSOs.at(id).level, level).price; }

const BarAreaCtrl& BarmanCtrl::Bar() const { return *Ref<BarAreaCtrl>(Self().GetInParents<BarAreaCtrl>()); }

void BarmanCtrl::OnUpdate() {
    // Goes first, as it may change the errand that IsIdle looks at.
    Server::OnUpdate();
    if (!IsIdle()) {
        // Emptying `bottle` lets the next idle spell pick anew. On later busy steps it is already
        // empty.
        SetShown(std::exchange(bottle, nullptr), false);
    } else if (!bottle && !bottles.empty()) {
        bottle = engine::Random::Pick(bottles);
        bottle->SetActive(true);
    }
}

void BarmanCtrl::ClaimOrder() {
    const auto seat = Bar().GetSeatNotDoneOrder();
    if (!seat) return;
    menu = seat->menuInBar;
    posReceiveFood = seat->rotateCustomer;
}

const Food* BarmanCtrl::NextLine() { return menu->GetFood(); }

Ref<Object> BarmanCtrl::PlaceOfFood() const {
    // Without a tower there is no place to fetch from, so CheckIsHold leaves him waiting.
    return boomgBeerCtrl ? boomgBeerCtrl->posFillBoomgBeerOrTakeBeer : nullptr;
}

// Even if others have emptied the tower under his hands: a barman always finds one more glass.
void BarmanCtrl::HandOver() { ServeOne(); }

}  // namespace restaurant
