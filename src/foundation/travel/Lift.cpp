/*
 * Times the player's stay in the cabin to open the map panel, while a separate trigger works the
 * doors through MapChange's animator.
 */
#include "foundation/travel/Lift.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/travel/TravelPanels.h"

namespace foundation {

using engine::Collider;

void MapChange::SetDoorsOpen(bool open) const {
    auto& anim = Self().Require<engine::Animator>();
    // Clears the opposite request first, so that one still pending can't move the doors back
    // afterwards.
    anim.ResetTrigger(open ? "close" : "open");
    anim.SetTrigger(open ? "open" : "close");
}

void MapChange::OnTriggerStay(Collider& other) {
    // After the panel opens, `stood` stays at `timeMap` or above, which blocks a second opening
    // until the exit sets it to 0.
    if (!other.HasTag(tags::kPlayer) || stood >= timeMap) return;
    stood += engine::Time::Delta();
    if (stood >= timeMap) uiMap->ActiveUI();
}

void MapChange::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kPlayer)) stood = 0;
}

void ElevatorDetector::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::kPlayer)) mapChange->SetDoorsOpen(true);
}

void ElevatorDetector::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kPlayer)) mapChange->SetDoorsOpen(false);
}

}  // namespace foundation
