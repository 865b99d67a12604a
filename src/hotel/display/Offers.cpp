/*
 * Runs two offers that give the player something for a rewarded ad: finishing a pad, which gems
 * can buy too, and a speed item. Opening an offer stores its object in the panel, because the
 * reward arrives later through a callback and has to find that object again. Both rewards close
 * their panel on the way.
 */
#include "hotel/display/Offers.h"

#include <fmt/core.h>

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/RewardedAd.h"
#include "hotel/display/ButtonSpendGemNotEnough.h"
#include "hotel/display/OnlyOne.h"
#include "hotel/display/UIManager.h"
#include "hotel/lobby/ItemPicker.h"
#include "hotel/lobby/ItemsManager.h"
#include "hotel/pads/Pad.h"

namespace hotel {

void UIRewardDoneSpendPoint::OnCreate() {
    buttonClose->clicked.Connect(*this, [] { UIManager::Current()->CloseUIRewardDoneSpendPoint(); });
    buttonGem->spend = [this] { return DoneSpendPoint(); };
    buttonAds->clicked.Connect(*this, [this] { foundation::ShowRewardedAd(*this, [this] { DoneSpendPoint(); }); });
}

void UIRewardDoneSpendPoint::Offer(Pad& pad) {
    objSpend = pad;
    if (textPriceLeft) textPriceLeft->Set(pad.PurchaseAmount());
    buttonAds->Self().SetActive(foundation::IsUseAds());
    Open();
}

bool UIRewardDoneSpendPoint::DoneSpendPoint() {
    // First, because the pad may open the design picker.
    UIManager::Current()->CloseUIRewardDoneSpendPoint();
    // Emptying `objSpend` makes the offer good for one use: a second call finds no pad and returns
    // false, which the gem button receives as the result of its `spend`.
    const Ref<Pad> pad = std::exchange(objSpend, nullptr);
    // It may have been paid off, or hidden, since the offer opened.
    if (!pad || !pad->IsOnSale()) return false;
    pad->Complete();
    return true;
}

void UIRewardPopupItem::OnCreate() {
    WarnUnlessFirst(*this, "Only One UILoading allow to exist");
    buttonAds->clicked.Connect(*this, [this] { foundation::ShowRewardedAd(*this, [this] { Grant(); }); });
}

void UIRewardPopupItem::SetItem(ItemPicker& pickup) {
    item = pickup;
    const ItemController& ride = ItemsManager::Instance()->Item(pickup.idItem);
    nameItem->Set(ride.Self().name);
    imageItem->sprite = ride.picture;
    // The minutes come from the item's seconds, and `:g` drops needless zeros: 120 reads "2" and
    // 90 reads "1.5". The 50% is fixed text.
    textBenefit->Set(fmt::format("Move 50% faster for {:g} minutes!", ride.timeToUse / 60));
    buttonAds->Self().SetActive(foundation::IsUseAds());
    Open();
}

void UIRewardPopupItem::Grant() {
    ItemsManager::Instance()->ActiveItem(item->idItem);
    TakeItemAway();
}

// Shared by the refusal and by `Grant`, which activates the item first. `SetItem` must have run
// before, since `item` is used unchecked.
void UIRewardPopupItem::TakeItemAway() {
    item->Self().SetActive(false);
    Close();
}

void ButtonNoThankAds::DoSomething() {
    Ref<UIRewardPopupItem>(Self().GetInParents<UIRewardPopupItem>())->TakeItemAway();
}

}  // namespace hotel
