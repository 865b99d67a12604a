/*
 * Hands items out and throws them away, both paced by a timer that runs while a stack's holder
 * stands in the trigger.
 */
#include "pool/carrying/Dispenser.h"

#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Tags.h"
#include "pool/tables/PoolTables.h"

namespace pool {

using engine::Time;

void ReceiveStartingPointController::OnTriggerStay(Collider& other) {
    const auto stack = StackOf(other);
    // A stack without onlyKind, such as one that takes anything, falls back to this dispenser's
    // kind and passes.
    if (banToReceive || !stack || stack->onlyKind.value_or(kind) != kind) return;
    // The timer is shared, so a loaded carrier who pauses here could take every turn from the player.
    if (stack->IsFull()) return;
    timer += Time::Delta();
    if (!Time::Reached(timer, PoolTimings::Load().timeToReceive)) return;
    timer = 0;
    GiveObject(*stack);
}

void ReceiveStartingPointController::OnTriggerExit(Collider& other) {
    if (StackOf(other)) timer = 0;
}

void ReceiveStartingPointController::GiveObject(PlayerHold& stack) {
    const auto slot = stack.GetHoldPoint();
    if (!slot) return;
    Object& holder = slot->Self();
    // The order matters: the item starts as the slot's child, at givePoint in the slot's own
    // space, because AddToStack() finds the slot through the parent and Slerp() then moves the
    // item to the slot's origin.
    auto& item = prefab.Instantiate({.position = holder.ToLocal(givePoint->Position()), .parent = &holder})
                     .Require<ObjectToHold>();
    stack.AddToStack(item);
    item.Slerp();
    if (stack.Self().HasTag(tags::kPlayer)) foundation::PlaySfx(foundation::AudioTypeHash::Pickup);
}

void TrashBin::OnTriggerStay(Collider& other) {
    const auto stack = StackOf(other);
    if (!stack) return;
    const bool isPlayer = other.HasTag(tags::kPlayer);
    // The player skips the timer while isTut is set, and loses one item per call.
    if (!(isTut && isPlayer)) {
        timer += Time::Delta();
        if (!Time::Reached(timer, timeToThrow)) return;
        timer = 0;
    }
    if (const auto item = stack->GetFromList()) {
        item->VanishInto(trashPoint->Position(), 0.3f);
    } else if (isPlayer) {
        // Repeats for as long as the player stays, at the same pace as the throwing.
        foundEmpty.Emit();
    }
}

}  // namespace pool
