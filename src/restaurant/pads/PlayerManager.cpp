/*
 * Tracks the pad the player stands on and takes a payment from it in each frame without a touch.
 * The payment comes first; the sound and the offer of help then follow from the price and the cash
 * that are left.
 */
#include "restaurant/pads/PlayerManager.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "foundation/core/Tags.h"
#include "restaurant/display/CanvasCtrl.h"
#include "restaurant/pads/SpendPoint.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/state/GameManager.h"
#include "restaurant/tutorial/Tutorial.h"

namespace restaurant {

void PlayerManager::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::kSpendPoint)) return;
    spendPoint = other.Self().Get<SpendPoint>();
    isOpenedUINotEnough = false;
}

void PlayerManager::OnTriggerExit(Collider& other) {
    // Where pads adjoin, the next may be entered before the last is left, and that late exit must
    // not drop the new pad.
    if (spendPoint && &other.Self() == &spendPoint->Self()) spendPoint = nullptr;
}

void PlayerManager::OnUpdate() {
    // A pad that hides gives no exit.
    if (spendPoint && !spendPoint->IsRunning()) spendPoint = nullptr;
    const bool isResting = spendPoint && !engine::Input::PointerHeld();
    if (isResting) spendPoint->Spending();

    const bool isOwing = isResting && !spendPoint->IsPaid();
    const bool hasCash = GameManager::Instance()->Cash() > 0;
    AudioManager& audio = *AudioManager::Instance();
    isOwing&& hasCash ? audio.PlaySpendPoint() : audio.StopSpendPoint();
    if (isOwing && !hasCash) OfferHelp();
}

void PlayerManager::OfferHelp() {
    // The flag is set even during the tutorial, so an offer held back then waits until a pad is
    // entered again.
    if (std::exchange(isOpenedUINotEnough, true) || !Tutorial::IsDone()) return;
    if (const auto display = CanvasCtrl::Instance()) display->OpenUINotEnough(*spendPoint);
}

}  // namespace restaurant
