/*
 * Offers spins for gems or for an ad, and refreshes its buttons each frame while open. Both ways
 * check their condition again on the click, then start the same wheel.
 */
#include "meta/wheel/UILuckWheel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/SharedSave.h"
#include "foundation/services/RewardedAd.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/state/GameManager.h"
#include "meta/Dates.h"
#include "meta/wheel/Spin.h"

namespace meta {

using hotel::CanvasUiManager;
using hotel::GameManager;

void UILuckWheel::OnCreate() {
    objOpen->clicked.Connect(this, &UILuckWheel::SpinByAds);
    buttonGem->clicked.Connect(this, &UILuckWheel::SpinByGem);
}

void UILuckWheel::OnUpdate() {
    if (!isOpen) return;
    const CanvasUiManager& display = *CanvasUiManager::Instance();
    // Without ads this button stays hidden even when a spin is ready, while the countdown depends
    // on the wait alone.
    objOpen->Self().SetActive(display.IsSpinReady() && foundation::IsUseAds());
    objOpen->SetInteractable(CanSpinByAds());
    objWait->SetActive(!display.IsSpinReady());
    // Rounded up, so 0.2 seconds left still reads as 1, not 0.
    textWait->Set(CountdownText(static_cast<int>(std::ceil(display.second))));
    buttonGem->SetInteractable(CanSpinByGem());
}

bool UILuckWheel::CanSpinByAds() const { return !spin->IsRotating() && CanvasUiManager::Instance()->IsSpinReady(); }

bool UILuckWheel::CanSpinByGem() const { return !spin->IsRotating() && GameManager::Instance()->collectedGem >= kGem; }

void UILuckWheel::Close() {
    if (!spin->IsRotating()) UICtrl::Close();
}

void UILuckWheel::SpinByAds() {
    if (!CanSpinByAds()) return;
    // The wait starts along with the spin, in the ad's callback, so the click alone doesn't cost
    // the player the next ad spin.
    foundation::ShowRewardedAd(*this, [this] {
        spin->RotateNow();
        foundation::SharedSave::Current()->SetTime();
        CanvasUiManager::Instance()->second = CanvasUiManager::kSpinCoolDown;
    });
}

void UILuckWheel::SpinByGem() {
    if (!CanSpinByGem()) return;
    // The check above has ruled out a turning wheel, for which RotateNow would do nothing after
    // the gems were taken.
    GameManager::Instance()->LessGem(kGem);
    spin->RotateNow();
}

}  // namespace meta
