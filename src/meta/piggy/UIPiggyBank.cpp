/*
 * Drives the piggy bank's panel and the greeting that leads to it. OnUpdate starts the bank once
 * the hotel's level allows it and keeps the badge right even while the panel is closed. The cash
 * leaves by Claim or, doubled, by ClickedX2, and both take the amount from Empty, which restarts
 * the filling in the same step.
 */
#include "meta/piggy/UIPiggyBank.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/services/RewardedAd.h"
#include "hotel/display/UIManager.h"
#include "hotel/state/GameManager.h"
#include "meta/LevelGate.h"
#include "meta/Reward.h"

namespace meta {
namespace {

constexpr int kWorthAWelcome = 150;

}  // namespace

void UIWelcomeBack::Show() {
    if (engine::Prefs::GetInt("WelcomeBack") == 1) BasePopup::Show();
}

void UIWelcomeBack::GoToPiggyBank() {
    // First, so that the avatar isn't freed beneath the bank.
    Hide();
    hotel::UIManager::Current()->OpenUIPiggyBank();
}

void UIPiggyBank::OnFirstFrame() {
    upgradeButton->clicked.Connect(*this, [this] { upgradeFrame->SetActive(true); });
    CheckLevel();
    // A bank that hasn't started holds 0, so it brings no greeting.
    if (const int cash = bank.GetCurrentCash(); cash >= kWorthAWelcome) {
        uiWelcomeBack->amountText->Set(fmt::format("+{}", cash));
        uiWelcomeBack->Show();
    }
}

void UIPiggyBank::OnUpdate() {
    // Emptying is what starts the clock. It happens once, because a moment is saved from then on,
    // and the result is dropped as it is 0.
    if (!bank.HasSavedDateTime() && HotelLevel() >= hotel::GameManager::kCompassLevel) bank.Empty();
    const int currentCash = bank.GetCurrentCash();
    const int limitCash = bank.Current().amountCash;
    badge->SetActive(currentCash == limitCash);
    if (!isOpen) return;
    imageFill->fillAmount = static_cast<float>(currentCash) / static_cast<float>(limitCash);
    textAmount->Set(fmt::format("{}/{}", currentCash, limitCash));
}

void UIPiggyBank::Claim() {
    Present({.cash = bank.Empty()});
    Close();
}

void UIPiggyBank::ClickedX2() {
    // The bank is emptied inside the callback, so the payout counts the cash held at that time and
    // not at the click.
    foundation::ShowRewardedAd(*this, [this] {
        Reward{.cash = bank.Empty()}.Pay(2);
        foundation::PlaySfx(foundation::AudioTypeHash::Bonus);
    });
}

void UIPiggyBank::ClickUpgradePiggyBank() {
    foundation::ShowRewardedAd(*this, [this] {
        bank.Upgrade();
        foundation::PlaySfx(foundation::AudioTypeHash::Unlock);
        CheckLevel();
    });
}

void UIPiggyBank::Close() {
    upgradeFrame->SetActive(false);
    UICtrl::Close();
}

void UIPiggyBank::CheckLevel() const {
    imagePiggy->SetLocalScale(bank.Current().scalePiggy);
    if (const auto next = bank.Next()) {
        textUpgrade->Set(fmt::format("{} <arrow> {}", bank.Current().amountCash, next->amountCash));
    } else {
        // The last level has no next capacity to name, so the frame and its opener both go.
        upgradeFrame->SetActive(false);
        upgradeButton->Self().SetActive(false);
    }
}

}  // namespace meta
