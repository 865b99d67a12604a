/*
 * Turns trigger contacts into door animations and into the flag that wakes sleepers. The room's
 * state decides which visitors move its gate, while `AngryEmoji` sets `isGoOut`, which each
 * sleeping guest polls.
 */
#include "hotel/guests/Doors.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "hotel/rooms/RoomCtrl.h"

namespace hotel {

void SwingGate(Animator& gate, bool open) {
    // A trigger stays set until a transition uses it, so a leftover one for the opposite move
    // could swing the gate back later.
    gate.ResetTrigger(open ? "close" : "open");
    gate.SetTrigger(open ? "open" : "close");
}

void GateRoom::OnFindReferences() { roomCtrl = Self().GetInParents<RoomCtrl>(); }

void GateRoom::OnTriggerEnter(Collider& other) {
    const bool isWelcome = other.HasTag(tags::kPlayer) && !roomCtrl->IsBanned();
    if (isWelcome || other.HasTag(tags::kCustomer) || other.HasTag(tags::kCleaner)) SwingGate(*animator, true);
}

void GateRoom::OnTriggerStay(Collider& other) {
    // Entering isn't enough, since the room may become dirty while the player is already standing
    // at the gate.
    if (other.HasTag(tags::kPlayer) && roomCtrl->IsDirty()) SwingGate(*animator, true);
}

void GateRoom::OnTriggerExit(Collider& other) {
    const bool hasFinished = other.HasTag(tags::kPlayer) || (other.HasTag(tags::kCleaner) && !roomCtrl->IsDirty());
    // A guest closes the gate in any case. The player, or a cleaner whose room is clean, closes it
    // only when no player is inside.
    if (other.HasTag(tags::kCustomer) || (hasFinished && !roomCtrl->IsPlayerIn())) SwingGate(*animator, false);
}

void ToiletDoor::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::kCustomer)) return;
    // Without this check, a second guest entering during the animation would leave a trigger set
    // that opens the door again afterwards.
    if (!animator->IsInState("ToiletDoor") && !animator->IsInState("ToiletDoorRight")) animator->SetTrigger("OpenDoor");
}

void AngryEmoji::OnFindReferences() { roomCtrl = Self().GetInParents<RoomCtrl>(); }

void AngryEmoji::OnTriggerStay(Collider& other) {
    // Set on every contact, so a player who was inside before the room became busy counts too. A
    // visit shorter than the sleepers' half-second check can pass unnoticed.
    if (other.HasTag(tags::kPlayer) && roomCtrl->isRoomBusy && !roomCtrl->IsDirty()) roomCtrl->isGoOut = true;
}

void AngryEmoji::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kPlayer)) roomCtrl->isGoOut = false;
}

}  // namespace hotel
