#include "restaurant/dining/CleanIndicator.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/FXManager.h"
#include "restaurant/dining/EatTime.h"

namespace restaurant {

namespace {

bool IsPlayer(const Clean& clean) { return clean.Self().HasTag(tags::kPlayer); }

}  // namespace

void CleanIndicator::OnFindReferences() {
    cleanTimerAnim->Listen("CleanDone", this, &CleanIndicator::CleanDone);
    SetCleaner(nullptr);
}

void CleanIndicator::OnTriggerStay(Collider& other) {
    auto* newcomer = other.Self().Get<Clean>();
    if (!newcomer || newcomer->stopSpend) return;
    // A cleaner takes over from the player, and nobody from a cleaner.
    if (!cleaner || (IsPlayer(*cleaner) && !IsPlayer(*newcomer))) SetCleaner(newcomer);
}

void CleanIndicator::OnTriggerExit(Collider& other) {
    if (cleaner && &other.Self() == &cleaner->Self()) SetCleaner(nullptr);
}

void CleanIndicator::SetCleaner(Ref<Clean> newcomer) {
    cleaner = newcomer;
    cleanTimerAnim->SetEnabled(static_cast<bool>(cleaner));
}

void CleanIndicator::CleanDone() {
    cleanTimerAnim->Rewind();
    SetCleaner(nullptr);
    Self().SetActive(false);
    EatTime& table = *Self().GetInParents<EatTime>();
    foundation::FXManager::Show(&foundation::FXManager::cleanFX, table.eatTable->Position());
    table.CleanDone();
}

}  // namespace restaurant
