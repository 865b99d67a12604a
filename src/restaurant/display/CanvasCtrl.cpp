/*
 * Gives the rest of the restaurant one place to set its counters and open its panels. The panels
 * are looked up once, across the whole scene, and calls are then passed on to them.
 */
#include "restaurant/display/CanvasCtrl.h"

#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UICtrl.h"
#include "restaurant/display/UIMenu.h"

namespace restaurant {

void CanvasCtrl::OnFindReferences() {
    uiMenu = engine::Find<UIMenu>();
    uiNotEnough = engine::Find<UINotEnough>();
    uiRewardCash = engine::Find<UIRewardCash>();
    uiLoading = engine::Find<UILoading>();
    uiGacha = engine::Find<foundation::GachaPanel>();
}

void CanvasCtrl::SetTextCash(int cash) const { textCash->Set(cash); }

void CanvasCtrl::SetTextGem(int gem) const { textGem->Set(gem); }

// Tickets are shown in two places, here and on the gacha panel. That panel may be absent, while
// the others are used without a test.
void CanvasCtrl::SetGachaAmount(int tickets) const {
    gachaTicketAmount->Set(tickets);
    if (uiGacha) uiGacha->SetTextGachaAmount(tickets);
}

void CanvasCtrl::OpenUIMenu(const MenuCtrl& menu) const { uiMenu->OpenFor(menu); }

void CanvasCtrl::OpenUINotEnough(SpendPoint& spendPoint) const { uiNotEnough->OpenFor(spendPoint); }

void CanvasCtrl::OpenAndSetUICashRw(int amount) const { uiRewardCash->OpenWith(amount); }

foundation::ModeDisplay::Counter CanvasCtrl::CounterOf(foundation::Currency currency) const {
    if (currency == foundation::Currency::Cash) return cashCounter;
    // Whatever is neither cash nor gems gets the ticket counter.
    return currency == foundation::Currency::Gem ? gemCounter : ticketCounter;
}

}  // namespace restaurant
