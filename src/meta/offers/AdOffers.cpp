/*
 * Pays out the offers that cost an ad, and the money bag that can also be had for gems. The ad
 * paths hand over a callback and pay only there, so the reward or its amount is fixed beforehand.
 * The popups ignore claims while they aren't shown.
 */
#include "meta/offers/AdOffers.h"

#include "engine/ui/Text.h"
#include "foundation/save/SharedSave.h"
#include "foundation/services/RewardedAd.h"
#include "foundation/ui/PopupManager.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ExpSO.h"
#include "meta/LevelGate.h"
#include "meta/offers/OfferTables.h"

namespace meta {
namespace {

using foundation::PopupManager;
using hotel::GameManager;

void PayForAd(UIRewardByAds& panel, const Reward& reward) {
    // The reward is captured by value because the callers pass a temporary, which is gone by the
    // time the ad ends.
    foundation::ShowRewardedAd(panel, [&panel, reward] {
        constexpr int kPlenty = 100;
        Present(reward, 1, kPlenty);
        panel.Close();
    });
}

}  // namespace

void UIRewardByAds::Open() {
    if (HotelLevel() > 1) UICtrl::Open();
}

void UIRewardByAds::OnLateUpdate() {
    UICtrl::OnLateUpdate();
    // Runs while the panel is closed too. The saved level starts at 0, so the first update looks
    // up the row, and later ones do so only when the level changes.
    if (const int level = HotelLevel(); level != levelSave) {
        levelSave = level;
        // Below the first row the amounts stay as they are.
        if (const RewardProfile* row = OfferTables::Load().RewardProfileAt(level)) {
            amountCashRW = row->amountCash;
            amountGenRW = row->amountGem;
        }
    }
    if (!isOpen) return;
    textCash->Set(amountCashRW);
    textGem->Set(amountGenRW);
    textCarrot->Set(OfferTables::Load().amountCarrotRW);
}

void UIRewardByAds::ClickedCash() { PayForAd(*this, {.cash = amountCashRW}); }

void UIRewardByAds::ClickedGems() { PayForAd(*this, {.gems = amountGenRW}); }

void UIRewardByAds::ClickedCarrot() { PayForAd(*this, {.coins = OfferTables::Load().amountCarrotRW}); }

void UIPackageOfferManager::Claim(const PackageOfferData& package) {
    if (!IsShown()) return;
    // The contents are taken at the tap, so the callback doesn't depend on the package still being
    // there.
    foundation::ShowRewardedAdCallBack(*this, [this, reward = package.Contents()] {
        Present(reward);
        Hide();
    });
}

void UIBonusCashManager::BeforeShow() {
    // Fixed for this showing: the sum on display is the sum paid, even if the level rises
    // meanwhile.
    moneyAmount = GameManager::Instance()->CurrentExpProfile().cashAdsRW;
    amountText->Set(moneyAmount);
}

void UIBonusCashManager::ClaimByAds() {
    if (!IsShown()) return;
    foundation::ShowRewardedAdCallBack(*this, [this] {
        // The bag goes only once the ad has paid; an ad that is broken off leaves it in the lobby.
        hotel::LobbyManager::Instance()->NoThanks();
        Present({.cash = moneyAmount});
        Hide();
    });
}

void UIBonusCashManager::ClaimByGems() {
    if (!IsShown()) return;
    Hide();
    // With 4 gems the gem offer opens and nothing is taken; exactly 5 is enough and leaves 0.
    if (GameManager::Instance()->collectedGem < kGemPrice) {
        PopupManager::Show(&PopupManager::uiGemOfferManager);
        return;
    }
    // A bag that is paid for goes, as it does for an ad: left lying, it would sell its cash again.
    hotel::LobbyManager::Instance()->NoThanks();
    const foundation::SharedSave::Batch batch(*foundation::SharedSave::Current());
    // As every payment in gems, so that the cloud copy hears of it.
    GameManager::Instance()->LessGem(kGemPrice);
    Present({.cash = moneyAmount});
}

void UIBonusCashManager::NoThanks() {
    const auto lobby = hotel::LobbyManager::Instance();
    lobby->NoThanks();
    // Of the three ways out of this popup, only a refusal resets the lobby's delay here.
    lobby->ResetTimeDelay();
}

}  // namespace meta
