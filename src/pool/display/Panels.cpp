/*
 * Runs three panels: cash for an ad, an item for an ad, and the choice of a sunbed's model. Each
 * opener stores what the offer is about (moneyAds, idItem or targetUpgrade) before its panel
 * appears, and the button handlers, connected once at creation, act on that stored value. Rewards
 * are given in the ad's callback, not at the tap.
 */
#include "pool/display/Panels.h"

#include <fmt/format.h>

#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/player/PlayerController.h"
#include "foundation/services/RewardedAd.h"
#include "foundation/ui/ShortAmount.h"
#include "online/Analytics.h"
#include "pool/display/ButtonUpgrade.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/items/Items.h"
#include "pool/pads/UpgradePoolBed.h"
#include "pool/state/GameManager.h"

namespace pool {

using foundation::CameraFollow;
using foundation::PlayerController;

void UINotEnoughManager::OnCreateInstance() {
    adsButton->clicked.Connect(this, &UINotEnoughManager::WatchAd);
    closeButton->clicked.Connect(container.Get(), &foundation::UIBase::DeActiveUI);
}

void UINotEnoughManager::Offer(int priceLeft) {
    const bool isSmall = priceLeft < 1000;
    // 999 missing offers 1199, written in full; 1000 missing offers 1500, written in the short
    // form.
    moneyAds = priceLeft + (isSmall ? 200 : 500);
    moneyTxt->Set("+" + (isSmall ? std::to_string(moneyAds)
                                 : foundation::ShortAmount(moneyAds, foundation::AmountStyle::TenthsLowerK)));
    container->ActiveUI();
}

void UINotEnoughManager::WatchAd() {
    container->DeActiveUI();
    // The amount is copied at the tap, so another Offer during the ad cannot change the reward.
    foundation::ShowRewardedAd(*this, [amount = moneyAds] {
        online::LogEvent("reward_pool");
        GameManager::Instance()->AddMoney(amount);
    });
}

void UIItem::OnCreate() {
    closeButton->clicked.Connect(this, &UIItem::CloseUIItem);
    adsButton->clicked.Connect(*this, [this] {
        foundation::ShowRewardedAd(*this, [this] {
            // idItem serves as an index into listItems, so the ids must match the positions there.
            ItemAdsManager::Instance()->listItems.at(idItem)->Self().SetActive(true);
            CloseUIItem();
        });
    });
}

void UIItem::OpenUIItem(ItemDetector& pickup) {
    const ItemAdsSO& item = pickup.itemAdsSo;
    idItem = item.idItem;
    nameItem->Set(item.nameItem);
    // An item speed of 6 against a current speed of 4 gives 0.5, shown as "50% faster".
    const float gain = item.speed / PlayerController::Instance()->currentSpeed - 1;
    benefit->Set(fmt::format("{:.0f}% faster for {:.0f} seconds", gain * 100, item.timeUsing));
    meshRenderer->model = pickup.meshItem;
    ActiveUI();
}

void UIItem::CloseUIItem() {
    ItemAdsManager& items = *ItemAdsManager::Instance();
    items.DeActiveSpawned();
    // The close button and the ad's reward both end here, so the flag is cleared on either path.
    items.isPopupOpen = false;
    DeActiveUI();
}

void UIUpgradeController::OnCreate() {
    closeButton->clicked.Connect(this, &UIUpgradeController::Close);
    // Each pick takes effect at once, so it is kept at once.
    buttonUpgrade->picked.Connect(*this, [this](int card) {
        // Cards stand in the order of idLevels, because Open builds the pictures from it, so the
        // card's index finds the model's id.
        targetUpgrade->ChangeComponentWithId(targetUpgrade->offer.idLevels.at(card));
        GameManager::Instance()->SaveData();
    });
}

void UIUpgradeController::Open(UpgradePoolBed& upgrade) {
    targetUpgrade = upgrade;
    std::vector<engine::Sprite> pictures;
    pictures.reserve(upgrade.offer.idLevels.size());
    for (const int idModel : upgrade.offer.idLevels) pictures.push_back(upgrade.seat->Model(idModel).upgradeImage);
    // Marks the first card without emitting picked, so this call changes no model by itself.
    buttonUpgrade->Show(pictures);
    CameraFollow::Instance()->SetCamTarget(upgrade.seat->Self());
    ActiveUI();
}

void UIUpgradeController::Close() {
    DeActiveUI();
    // Open pointed the camera at the seat, and without this it would stay there.
    CameraFollow::Instance()->SetCamTarget(PlayerController::Instance()->Self());
    GameManager::Instance()->SaveData();
}

}  // namespace pool
