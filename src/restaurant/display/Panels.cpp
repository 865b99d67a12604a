/*
 * Holds the avatar while a restaurant panel is open, and settles what the panels offer.
 * UINotEnough unlocks a pad for gems or after an ad, and UIRewardCash promises its cash on opening
 * and pays it on closing. The isOpen flag, set by Open and cleared by Close, decides whether the
 * per-frame work runs.
 */
#include "restaurant/display/Panels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/effects/FXManager.h"
#include "foundation/services/RewardedAd.h"
#include "foundation/services/UIInterManager.h"
#include "online/Analytics.h"
#include "restaurant/pads/SpendPoint.h"
#include "restaurant/player/PlayerCtrl.h"
#include "restaurant/state/GameManager.h"

namespace restaurant {

void UICtrl::Open() {
    backGround->SetActive(true);
    isOpen = true;
    foundation::StopAvatar();
    foundation::UIInterManager::SetIsActiveOtherUI(true);
}

void UICtrl::Close() {
    backGround->SetActive(false);
    isOpen = false;
    foundation::UIInterManager::SetIsActiveOtherUI(false);
    const auto* registry = Self().GetInParents<foundation::PanelRegistry>();
    // Another open panel keeps the avatar held. Without a registry above this panel there is none
    // to ask about, and the avatar is freed.
    if (!registry || !registry->CheckHasUIOpen()) foundation::FreeAvatar();
}

// A countdown that ends would free the avatar behind it.
void UICtrl::OnLateUpdate() {
    if (isOpen) foundation::StopAvatar();
}

void UINotEnough::OnFindReferences() {
    buttonGem->clicked.Connect(this, &UINotEnough::SpendByGem);
    // The pad is unlocked in the ad's callback, not by the click itself.
    buttonAds->clicked.Connect(*this, [this] {
        foundation::ShowRewardedAd(*this, [this] {
            DoneSpendPoint();
            online::LogEvent("reward_restaurant");
        });
    });
}

void UINotEnough::OpenFor(SpendPoint& pad) {
    spendPoint = pad;
    Open();
    // Fills in the price and the button at once, so that they do not show the previous pad's
    // values until the next update.
    OnUpdate();
}

void UINotEnough::OnUpdate() {
    if (!isOpen) return;
    // A pile within reach may pay the rest meanwhile.
    if (spendPoint->IsPaid()) return Close();
    textPriceLeft->Set(spendPoint->PurchaseAmount());
    // Grey is only the look; SpendByGem makes its own test.
    buttonGem->Self().Require<engine::Rect>().greyed = !IsAffordable();
}

bool UINotEnough::IsAffordable() const { return GameManager::Instance()->Gems() >= gemAmount; }

void UINotEnough::SpendByGem() {
    // The pad may have been paid since the last update, and the gems would then buy nothing.
    if (!IsAffordable() || spendPoint->IsPaid()) return;
    GameManager::Instance()->DeductGem(gemAmount);
    DoneSpendPoint();
}

void UINotEnough::DoneSpendPoint() {
    spendPoint->Unlock();
    Close();
}

void UIRewardCash::OpenWith(int amountCashRW) {
    GameManager::Instance()->Promise(amountCashRW);
    textAmountCash->Set("+" + std::to_string(amountCashRW));
    Open();
}

void UIRewardCash::Close() {
    using foundation::FXManager;
    GameManager::Instance()->PayPromised();
    FXManager::Show(&FXManager::updateFX, PlayerCtrl::Instance()->Position() + 2.0f * engine::kUp);
    UICtrl::Close();
}

}  // namespace restaurant
