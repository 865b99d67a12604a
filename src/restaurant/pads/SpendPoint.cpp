/*
 * Takes a price in cash frame by frame and then reveals what was bought. Spending lowers the price
 * and ends in Unlock, which can also be called directly, and both report through changed.
 * UnlockObjectWhenStart reaches the same paid state without that signal and shows everything at
 * once. isPaid guards it all: it stops further payments, a second unlock and the return of a paid
 * pad.
 */
#include "restaurant/pads/SpendPoint.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/core/Keys.h"
#include "foundation/effects/FXManager.h"
#include "restaurant/player/CameraCrtl.h"
#include "restaurant/player/PlayerCtrl.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/state/GameManager.h"

namespace restaurant {

using foundation::FXManager;

namespace {

constexpr int kBuzzMilliseconds = 15;

}  // namespace

int CaculateDeductAmount(int price) {
    // With enough cash, a price of 200 takes 200 payments of 1, while 201 takes 21: twenty of 10
    // and a last one of 1.
    if (price <= 200) return 1;
    return price <= 500 ? 10 : 20;
}

void SpendPoint::OnEnable() {
    if (isPaid) return Self().SetActive(false);
    bus::ListenWhileEnabled(keys::OpenVibrate, this, &SpendPoint::OpenVabrate);
    bus::ListenWhileEnabled(keys::CloseVibrate, this, &SpendPoint::CloseVabrate);
}

void SpendPoint::OnFirstFrame() { isVabrate = engine::Prefs::GetInt("Vabrate") == 0; }

void SpendPoint::SetPurchaseAmount(int amount) {
    SetPriceLeft(std::max(amount, 0));
    // The step follows the amount given, so a pad restored with 150 left pays 1 a frame even if it
    // began at 600.
    deductAmount = CaculateDeductAmount(amount);
}

void SpendPoint::SetPriceLeft(int amount) {
    purchaseAmount = amount;
    textAmount->Set(amount);
}

void SpendPoint::Spending() {
    if (isPaid) return;
    GameManager& game = *GameManager::Instance();
    // With a step of 20, 50 left and 7 in cash, it takes 7 and leaves 43. Without cash the step is
    // 0 and nothing is reported.
    if (const int step = std::min({deductAmount, game.Cash(), purchaseAmount}); step > 0) {
        if (isVabrate) engine::Application::Vibrate(kBuzzMilliseconds);
        SetPriceLeft(purchaseAmount - step);
        game.DeductCash(step, Self());
        changed.Emit();
    }
    if (purchaseAmount > 0) return;
    DoingTask();
    Unlock();
}

void SpendPoint::MarkPaid() {
    isPaid = true;
    SetPriceLeft(0);
    SetShown(objLock, false);
    Self().SetActive(false);
}

void SpendPoint::Unlock() {
    if (isPaid) return;
    MarkPaid();
    changed.Emit();
    InvokeRepeating("ChangeObjToUnlock", 0, 1, &SpendPoint::ChangeObjToUnlock);
    AudioManager::Instance()->PlayUnlockSound();
}

void SpendPoint::UnlockObjectWhenStart() {
    MarkPaid();
    SetShown(objOpen, true);
}

void SpendPoint::ChangeObjToUnlock() {
    // With three objects, the calls at 0, 1 and 2 seconds show them and the one at 3 returns the
    // camera to the player.
    if (index == std::ssize(objOpen)) {
        CancelInvoke("ChangeObjToUnlock");
        return CameraCrtl::Instance()->SetCamTarget(PlayerCtrl::Instance()->Self());
    }
    Object& next = *objOpen[index++];
    next.SetActive(true);
    if (!next.Get<SpendPoint>()) FXManager::Show(&FXManager::updateFX, next.Position());
    CameraCrtl::Instance()->SetCamTarget(next);
}

void DeskEatTimeBuyPoint::DoingTask() { bus::Send(keys::NameDailyTask, keys::task::kOpenEatTable, 1); }

}  // namespace restaurant
