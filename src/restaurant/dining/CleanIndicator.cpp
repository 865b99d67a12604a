/*
 * Ties a marker's countdown clip to the table above it. The clip is enabled while the spot has a
 * cleaner, and its end event puts the marker away and tells the table that it is clean.
 */
#include "restaurant/dining/CleanIndicator.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/FXManager.h"
#include "restaurant/dining/EatTime.h"

namespace restaurant {

Ref<Clean> CleanIndicator::Cleaner() const { return cleaner ? cleaner->Get<Clean>() : nullptr; }

void CleanIndicator::OnFindReferences() {
    cleanTimerAnim->Listen("CleanDone", this, &CleanIndicator::CleanDone);
    Forget();
}

CleanIndicator::Role CleanIndicator::RoleOf(const Collider& other) const {
    const auto* clean = other.Self().Get<Clean>();
    if (!clean || clean->stopSpend) return Role::None;
    return other.HasTag(tags::kPlayer) ? Role::Player : Role::Staff;
}

// This neither rewinds nor finishes anything; the rewind comes in CleanDone.
void CleanIndicator::OnCleanerChanged() { cleanTimerAnim->SetEnabled(static_cast<bool>(cleaner)); }

void CleanIndicator::CleanDone() {
    cleanTimerAnim->Rewind();
    Forget();
    // EatTime::DoneEat switches the marker on again after the next meal.
    Self().SetActive(false);
    EatTime& table = *Self().GetInParents<EatTime>();
    foundation::FXManager::Show(&foundation::FXManager::cleanFX, table.eatTable->Position());
    table.CleanDone();
}

}  // namespace restaurant
