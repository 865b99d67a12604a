/*
 * Takes items for a Stock out of the stacks of those who stand here, and shows an empty-handed
 * player where to fetch more. Two countdowns pace this, one for items and one for hints.
 */
#include "pool/carrying/Receiver.h"

#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"
#include "foundation/core/Tags.h"
#include "pool/state/AudioManagerPool.h"
#include "pool/state/CameraTours.h"

namespace pool {
namespace {

constexpr float kSecondsBetweenItems = 1;
constexpr float kSecondsBetweenHints = 20;

}  // namespace

void ReceiveEndingPointController::OnUpdate() {
    // Empty isn't the opposite of IsFilled(): a stock of 1 out of 3 is neither.
    const bool isEmpty = stock ? stock->Remaining() <= 0 : !isFilled;
    SetShown(objectsToActivate, isEmpty);
    SetShown(objectsToDeactivate, !isEmpty);
}

void ReceiveEndingPointController::OnTriggerStay(Collider& other) {
    const auto stack = StackOf(other);
    if (!stack || !stock || IsFilled()) return;
    const bool isPlayer = other.HasTag(tags::kPlayer);
    timer -= engine::Time::Delta();
    // Only the player's time counts towards a hint, including time spent delivering. Leaving
    // doesn't reset it.
    if (isPlayer) timerCam -= engine::Time::Delta();
    if (timer > 0) return;

    // Items of other kinds stay in the stack.
    if (const auto item = stack->GetFromList(holdObjectEnum)) {
        timer = kSecondsBetweenItems;
        stock->Refill();
        item->VanishInto(receivePoint->Position(), 0.5f);
        if (isPlayer) AudioManagerPool::Play(Sound::Fill);
        delivered.Emit();
    } else if (isPlayer && timerCam <= 0) {
        timerCam = kSecondsBetweenHints;
        Start(GuidedTour(objectToMoveCam, 0.2f));
    }
}

}  // namespace pool
