/*
 * Runs a sauna through its cycle of free, reserved, steaming and dirty, and sends waiting couples
 * in. A room that gets dirty joins the manager's list, and the delivery that refills it takes it
 * off again.
 */
#include "pool/facilities/Saunas.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"

namespace pool {

void SaunaRoomController::OnFindReferences() {
    receiveEndingPointController = FindPart<ReceiveEndingPointController>(*this);
}

void SaunaRoomController::OnCreate() {
    effect->SetActive(false);
    lockRoom->SetEnabled(false);
}

// Called as the couple sets out, not when it arrives, so that no second couple gets the room
// meanwhile.
void SaunaRoomController::Reserve() {
    isFilled = true;
    lockRoom->SetEnabled(true);
}

void SaunaRoomController::SetSteaming(bool steaming) {
    effect->SetActive(steaming);
    if (animator) animator->SetBool("isOpen", steaming);
}

// Ends the stay, but IsAvailable stays false, now because of `dirty`, until Refill.
void SaunaRoomController::Dirty() {
    SetSteaming(false);
    lockRoom->SetEnabled(false);
    isFilled = false;
    dirty = true;
    SaunaMananger::Instance()->dirtyRooms.emplace_back(this);
}

void SaunaRoomController::Refill() {
    dirty = false;
    // Erased by identity, since the room delivered to need not be the first in the list.
    std::erase(SaunaMananger::Instance()->dirtyRooms, Ref<SaunaRoomController>(this));
}

void SaunaRoomController::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kPlayer)) playerInRoom = true;
}

void SaunaRoomController::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kPlayer)) playerInRoom = false;
}

void SaunaMananger::OnUpdate() {
    if (waitCouples.empty() || !waitCouples.front()->CheckArrivedSaunaWaitPoint() || isTut) return;
    if (const auto room = GetAvailableRoom()) PopHead(waitCouples).GoToSaunaRoom(*room);
}

}  // namespace pool
