/*
 * Takes a bar seat from order to bill. OpenOrder puts this bar's beer on the seat's menu,
 * GetSeatNotDoneOrder hands the order to one barman, the served signal passes the beer to the
 * guest, and Payment turns the bill into money. The flags isFill and isDoneOrder carry the seat
 * through this round.
 */
#include "restaurant/bar/BarAreaCtrl.h"

#include <utility>

#include "restaurant/bar/BoomgBeerCtrl.h"
#include "restaurant/cash/MoneyCollector.h"
#include "restaurant/guests/Customer.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/staff/BarmanCtrl.h"
#include "restaurant/state/RestaurantCtrl.h"

namespace restaurant {

void SeatInDeskBar::OnFindReferences() {
    barAreaCtrl = Self().GetInParents<BarAreaCtrl>();
    menuInBar->served.Connect(*this, [this](const Food& beer) { customer->Eating(beer.Name()); });
}

void SeatInDeskBar::OpenOrder() {
    menuInBar->SetFood(Restaurant().kitchenZoneCtrl.menuCtrls.at(barAreaCtrl->id)->GetBeer());
    menuInBar->Open();
}

void SeatInDeskBar::Payment() {
    barAreaCtrl->moneyCollector->SpawnMoney(menuInBar->Receipt());
    menuInBar->CleanMenu();
    customer = nullptr;
    // Both flags drop together: with isDoneOrder still set, GetSeatNotDoneOrder would pass over
    // the next guest here.
    isFill = isDoneOrder = false;
}

void BarAreaCtrl::OnFindReferences() {
    seats = FindParts<SeatInDeskBar>(*this);
    boomgBeerCtrls = FindParts<BoomgBeerCtrl>(*this);
    moneyCollector = FindPart<MoneyCollector>(*this);
    barmanCtrls = FindParts<BarmanCtrl>(*this);
}

void BarAreaCtrl::SaveState() const { Writer().SaveStateBar(id, IsUnlock(), PriceLeft()); }

int BarAreaCtrl::FullPrice() const { return RestaurantProfile::Load().barAreaSOs.at(id).price; }

Ref<SeatInDeskBar> BarAreaCtrl::TakeSeat() const {
    for (const auto& seat : seats) {
        if (!seat->isFill) return seat;
    }
    return nullptr;
}

Ref<SeatInDeskBar> BarAreaCtrl::GetSeatNotDoneOrder() const {
    for (const auto& seat : seats) {
        // A free seat stops the test before the exchange, so its flag stays untouched. On a taken
        // seat the exchange sets the flag and returns the old value, so a second caller moves on.
        if (seat->isFill && !std::exchange(seat->isDoneOrder, true)) return seat;
    }
    return nullptr;
}

Ref<BoomgBeerCtrl> BarAreaCtrl::GetBoomgBeerByName(std::string_view nameBeer) const {
    for (const auto& tower : boomgBeerCtrls) {
        if (tower->nameBeer == nameBeer) return tower;
    }
    return nullptr;
}

}  // namespace restaurant
