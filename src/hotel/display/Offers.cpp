#include "hotel/display/Offers.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/RewardedAd.h"
#include "hotel/display/GemButton.h"
#include "hotel/lobby/ItemPicker.h"
#include "hotel/lobby/ItemsManager.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/pads/Pad.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ExpSO.h"

namespace hotel {
namespace {

int CashInBag() { return GameManager::Instance()->CurrentExpProfile().cashAdsRW; }

}  // namespace

void UIRewardDoneSpendPoint::OnCreate() {
    buttonClose->clicked.Connect(this, &UICtrl::Close);
    buttonGem->paid.Connect(this, &UIRewardDoneSpendPoint::DoneSpendPoint);
    buttonAds->clicked.Connect(*this, [this] { foundation::ShowRewardedAd(*this, [this] { DoneSpendPoint(); }); });
}

void UIRewardDoneSpendPoint::Offer(Pad& pad) {
    objSpend = pad;
    if (textPriceLeft) textPriceLeft->Set(pad.PurchaseAmount());
    buttonAds->Self().SetActive(foundation::IsUseAds());
    Open();
}

void UIRewardDoneSpendPoint::DoneSpendPoint() {
    // First, because the pad may open the design picker.
    Close();
    const Ref<Pad> pad = std::exchange(objSpend, nullptr);
    if (pad && pad->IsOnSale()) pad->Complete();
}

void UIRewardPopupItem::OnCreate() {
    buttonNoThank->clicked.Connect(this, &UIRewardPopupItem::NoThankAds);
    buttonAds->clicked.Connect(*this, [this] { foundation::ShowRewardedAd(*this, [this] { Grant(); }); });
}

void UIRewardPopupItem::Offer(ItemPicker& pickup) {
    item = pickup;
    std::string benefit = "A bag full of cash, yours for a video!";
    if (pickup.IsBag()) {
        textName->Set(fmt::format("+{}", CashInBag()));
        imageItem->sprite = bagPicture;
    } else {
        const ItemController& ride = ItemsManager::Instance()->Item(pickup.idItem);
        textName->Set(ride.Self().name);
        imageItem->sprite = ride.picture;
        benefit = fmt::format("Move 50% faster for {:g} minutes!", ride.timeToUse / 60);
    }
    if (textBenefit) textBenefit->Set(benefit);
    buttonAds->Self().SetActive(foundation::IsUseAds());
    Open();
}

void UIRewardPopupItem::Grant() {
    if (item->IsBag()) {
        GameManager::Instance()->AddMoney(CashInBag());
    } else {
        ItemsManager::Instance()->ActiveItem(item->idItem);
    }
    item->Self().SetActive(false);
    Close();
}

void UIRewardPopupItem::NoThankAds() {
    if (item->IsBag()) LobbyManager::Instance()->ResetTimeDelay();
    item->Self().SetActive(false);
    Close();
}

}  // namespace hotel
