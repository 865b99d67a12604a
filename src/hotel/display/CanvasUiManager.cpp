/*
 * Shows the balances and decides which buttons are on view. On the first frame it works out the
 * wheel's remaining wait from the saved spin and hides what the level has not reached; the Open
 * methods later bring features back. OnUpdate counts the wait down. When the opening bar fills,
 * the opening screen gives way to the tutorial steps.
 */
#include "hotel/display/CanvasUiManager.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/Find.h"
#include "engine/storage/Prefs.h"
#include "engine/timing/Clock.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/effects/FXManager.h"
#include "foundation/services/RewardedAd.h"
#include "foundation/ui/TimedFill.h"
#include "hotel/display/UIManager.h"
#include "hotel/display/UIUpgradeRoom.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/Writer.h"
#include "hotel/tutorial/TutorialSteps.h"

namespace hotel {
namespace {

void Show(const Ref<engine::Text>& text, int amount) {
    if (text) text->Set(amount);
}

// Seconds still to wait, at most kSpinCoolDown: 12 seconds after the spin, 18 are left. An invalid
// saved date gives 0, and so does one in the future, so that a clock set back doesn't hold the
// wheel until that date.
float CoolDownLeft(const foundation::DayJson& spun) {
    const engine::DateTime then{spun.year, spun.month, spun.day, spun.hour, spun.minute, spun.seconds};
    if (!then.IsValid()) return 0;
    const int64_t passed = engine::Clock::Now().SecondsSince(then);
    if (passed < 0 || passed >= CanvasUiManager::kSpinCoolDown) return 0;
    return static_cast<float>(CanvasUiManager::kSpinCoolDown - passed);
}

}  // namespace

void CanvasUiManager::OnFindReferences() {
    uiManager = engine::Find<UIManager>(engine::Search::IncludeInactive);
    // Without a bar, nothing here starts the steps or hides the opening screen.
    if (!openingBar) return;
    openingBar->filled.Connect(*this, [this] {
        SetShown(openingScreen, false);
        if (const auto steps = TutorialSteps::Instance()) steps->Toutorial();
    });
}

void CanvasUiManager::OnFirstFrame() {
    second = CoolDownLeft(Writer().userJson.daySpinWheel);
    HideLockedFeatures(GameManager::Instance()->levelExp);
}

void CanvasUiManager::HideLockedFeatures(int level) const {
    // Set from the ads first, so that the level check below can still hide it; in the other order
    // it would show too early.
    SetShown(freeOfferButton, foundation::IsUseAds());
    if (level < GameManager::kStaffLevel) {
        SetShown({compass, skinIcon, abilityButton, freeOfferButton, settingButton, iconLeaderBoard}, false);
    }
    if (level < GameManager::kCompassLevel) {
        SetShown({spinIcon, piggyBank}, false);
    } else {
        DeActiveCompassLock();
    }
    if (level < GameManager::kDailyTaskLevel) SetShown(dailyTask, false);
}

void CanvasUiManager::OnUpdate() {
    if (engine::Input::PointerPressed() && dragToMoveWindow && dragToMoveWindow->ActiveSelf()) {
        foundation::PlaySfx(foundation::AudioTypeHash::ButtonClick);
        dragToMoveWindow->SetActive(false);
    }
    // Stops at 0, which IsSpinReady takes as ready.
    second = std::max(second - engine::Time::Delta(), 0.0f);
}

void CanvasUiManager::SetMoneyText(int amount) const { Show(collectedMoney, amount); }

void CanvasUiManager::SetGemText(int amount) const { Show(collectedGem, amount); }

void CanvasUiManager::SetGachaAmount(int amount) const {
    Show(gachaTicketAmount, amount);
    if (uiManager) uiManager->SetAmountGacha(amount);
}

void CanvasUiManager::SetAmountCarrot(int amount) const { Show(amountCarrot, amount); }

void CanvasUiManager::SpawnStars(int count) const {
    // StarFx flies to this target and reads it unchecked, so without one no star may start.
    if (!expCanvasTarget) return;
    for (int i = 0; i < count; ++i) foundation::FXManager::Show(&foundation::FXManager::starExp, {});
}

void CanvasUiManager::OpenSkinIcon() const {
    SetShown({skinIcon, abilityButton, settingButton}, true);
    SetShown(freeOfferButton, foundation::IsUseAds());
}

void CanvasUiManager::OpenSpinIcon() const {
    SetShown({spinIcon, piggyBank}, true);
    engine::Prefs::SaveInt("WelcomeBack", 1);
}

void CanvasUiManager::ShowSideButtons(bool shown) {
    // A popup that closes over the design picker asks for them too early.
    const bool isPicking = uiManager && uiManager->uiUpgradeRoom && uiManager->uiUpgradeRoom->isOpen;
    SetShown({buttonLeft, buttonRight}, shown && !isPicking);
}

foundation::ModeDisplay::Counter CanvasUiManager::CounterOf(foundation::Currency currency) const {
    if (currency == foundation::Currency::Cash) return cashCounter;
    // Whatever is neither cash nor gems gets the ticket counter.
    return currency == foundation::Currency::Gem ? gemCounter : ticketCounter;
}

}  // namespace hotel
