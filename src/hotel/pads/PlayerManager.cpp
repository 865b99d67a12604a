/*
 * Turns trigger contacts and the avatar's movement into paying at one remembered pad. The trigger
 * callbacks set and drop targetObj. OnUpdate then raises two permissions when the avatar rests
 * there, and RestOnPad and OfferToFinish each use up their own. LeavePad is the one way a pad is
 * let go, and it clears the permissions along with it.
 */
#include "hotel/pads/PlayerManager.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "foundation/core/ObjectPooling.h"
#include "foundation/player/Avatar.h"
#include "hotel/display/UIManager.h"
#include "hotel/display/UIMessager.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ExpSO.h"

namespace hotel {
namespace {

Ref<UIMessager> Messager() {
    const auto panels = UIManager::Current();
    return panels ? panels->uiMessager : nullptr;
}

}  // namespace

void PlayerManager::OnTriggerStay(Collider& other) {
    // The first pad sensed is kept while triggers overlap. A neighbour is picked up by a later
    // stay, once LeavePad has let go of this one.
    if (targetObj) return;
    if (auto* pad = other.Self().Get<Pad>()) targetObj = pad;
}

void PlayerManager::OnTriggerExit(Collider& other) {
    if (targetObj && &other.Self() == &targetObj->Self()) LeavePad();
}

void PlayerManager::OnUpdate() {
    // A pad that hides itself gives no exit.
    if (targetObj && !targetObj->IsRunning()) LeavePad();

    // A stop is awaited from the start of a run until the avatar is at rest on a pad, so that coming to rest a step
    // before the pad is sensed, or beside a pad that then appears underfoot, still pays.
    if (foundation::Avatar::Current()->isMove) {
        // The exchange returns false only on the first frame of a run, so StopSpend is called once
        // and not on every running frame.
        if (!std::exchange(isStopAwaited, true) && targetObj) targetObj->StopSpend();
        mayStartSpending = mayOfferToFinish = false;
    } else if (isStopAwaited && targetObj) {
        isStopAwaited = false;
        mayStartSpending = mayOfferToFinish = true;
    }
    // Both flags are raised only with a pad in hand, which is why the two methods use targetObj
    // without a check.
    if (mayStartSpending) RestOnPad();
    if (mayOfferToFinish) OfferToFinish();
}

void PlayerManager::RestOnPad() {
    const auto messager = Messager();
    // Only a pad on sale uses up the permission. A locked zone keeps it, so its message is shown
    // again each frame and paying starts as soon as the lock lifts, without another stop.
    if (targetObj->IsOnSale()) {
        mayStartSpending = false;
        if (messager) messager->Hide();
        targetObj->StartSpend();
    } else if (const auto* zonePad = dynamic_cast<ZoneBuyPoint*>(targetObj.Get()); zonePad && messager) {
        messager->Show(*zonePad);
    }
}

void PlayerManager::OfferToFinish() {
    const GameManager& game = *GameManager::Instance();
    // Returning before the flag is cleared keeps the offer pending while money remains. Past this
    // line the offer is used up, even if the amount fails the condition below.
    if (game.collectedMoney > 0 || !targetObj->IsOnSale()) return;
    mayOfferToFinish = false;
    if (!game.CurrentExpProfile().conditionNotEnoughCash.Holds(targetObj->PurchaseAmount())) return;
    if (const auto panels = UIManager::Current()) panels->SetValueUIRewardDoneSpendPoint(*targetObj);
}

void PlayerManager::LeavePad() {
    std::exchange(targetObj, nullptr)->StopSpend();
    mayStartSpending = mayOfferToFinish = false;
    KillTweens();
    // The bills come from a pool, so they are hidden and forgotten, not destroyed. Their tweens
    // are ended first.
    SetShown(std::exchange(moneyObjects, {}), false);
    if (const auto messager = Messager()) messager->Hide();
}

void PlayerManager::SpendAnimation() {
    namespace tween = engine::tween;
    using engine::kUp;
    using engine::Random;
    if (!targetObj) return;

    const Vec3 forward = Self().Forward();
    Object& bill = foundation::ObjectPooling::Instance()->GetGameObject(
        moneyModel, Position() + 1.2f * kUp + 0.4f * forward, Self().Rotation());
    bill.SetActive(true);
    moneyObjects.emplace_back(bill);

    const Vec3 tumble{Random::Range(-90.0f, 90.0f), Random::Range(-180.0f, 180.0f), Random::Range(-90.0f, 90.0f)};
    // The tumble lasts 0.7 s, as long as both legs of the flight: 0.2 s up front and 0.5 s to the
    // pad.
    Play(tween::Rotate(bill, tumble, 0.7f));
    Play(tween::Move(bill, Position() + kUp + 0.6f * forward, 0.2f)
             .Then(tween::Move(bill, targetObj->Position(), 0.5f)));
}

}  // namespace hotel
