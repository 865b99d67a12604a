/*
 * Runs two timers in turn: a long one that moves only while nothing covers the game, then a short
 * visible one that ends in an interstitial. OnUpdate spends the first and raises the overlay;
 * CountDown spends the second, lowers the overlay and asks for the ad. UIInterController rides on
 * that overlay, so showing and hiding it is also what stops and frees the avatar.
 */
#include "foundation/services/UIInterManager.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/RunningMode.h"
#include "foundation/player/Avatar.h"
#include "foundation/services/AdMobManager.h"
#include "foundation/services/RewardedAd.h"

namespace foundation {

bool HoldsCountdown::AnyHolds() {
    return std::ranges::any_of(holders, [](const HoldsCountdown* holder) { return holder->IsHoldingCountdown(); });
}

void UIInterManager::SetIsActiveOtherUI(bool open) {
    if (const auto countdown = Existing()) countdown->isActiveOtherUI = open || HoldsCountdown::AnyHolds();
}

void UIInterManager::OnFirstFrame() {
    timerActive = timeToActivePopup;
    timerCallInter = timeToCallInter;
}

void UIInterManager::OnUpdate() {
    if (!uiInter || !IsUseAds()) return;
    if (const auto mode = RunningMode::Current(); mode && !mode->AllowsInterstitials()) return;
    // This comes before the check for other panels, so a countdown that has begun runs to its end
    // even if one opens.
    if (_isCallInter) return CountDown();
    if (isActiveOtherUI) return;

    timerActive -= engine::Time::Delta();
    if (timerActive > 0) return;
    // Refilled now and left alone during the countdown, so the next wait has its full length.
    timerActive = timeToActivePopup;
    _isCallInter = true;
    uiInter->SetActive(true);
    // As after a step, or the first picture would flash a number that is gone at once.
    ShowTimeLeft(timerCallInter - engine::Time::kStep);
}

void UIInterManager::CountDown() {
    timerCallInter -= engine::Time::Delta();
    ShowTimeLeft(timerCallInter);
    if (timerCallInter > 0) return;

    _isCallInter = false;
    timerCallInter = timeToCallInter;
    uiInter->SetActive(false);
    AdMobManager::Instance()->ShowInterstitialAd();
    if (const auto mode = RunningMode::Current()) mode->OnInterstitial();
}

void UIInterManager::ShowTimeLeft(float seconds) {
    // The cast drops the fraction: with 1.5 of 3 seconds left, the text reads 1 and the image is
    // half full.
    timerText->Set(static_cast<int>(seconds));
    imageTimer->fillAmount = engine::Clamp01(seconds / timeToCallInter);
}

void UIInterController::OnEnable() {
    const auto avatar = Avatar::Current();
    // Noted before StopAvatar, so that OnDisable won't free an avatar that something else had
    // already stopped.
    wasStopped = avatar && avatar->IsStopped();
    StopAvatar();
}

void UIInterController::OnDisable() {
    // A panel or a camera tour that holds the avatar will free it when it is done.
    const auto countdown = UIInterManager::Existing();
    if (!wasStopped && !(countdown && countdown->isActiveOtherUI)) FreeAvatar();
}

}  // namespace foundation
