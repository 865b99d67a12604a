/*
 * Turns standing on a dirty spot into a finished cleaning. SetDirty shows the spot; when a cleaner
 * arrives the timer clip is enabled and runs at that cleaner's `timerClean`, and its closing event
 * leads to CleanDone, which hides the spot and reports to the room. The player's aura feeds the
 * same path: its ability bonuses change `timerClean` and the trigger's radius.
 */
#include "hotel/cleaning/CleanIndicator.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Keys.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/FXManager.h"
#include "hotel/rooms/RoomCtrl.h"

namespace hotel {

void PlayerClean::OnCreate() {
    // Without this call the speed would stay at CleanManager's 1.0 instead of coming from
    // `timerCurrent`.
    ABTimerClean(0);
    AbRadiusClean(0);
}

void PlayerClean::OnEnable() {
    bus::ListenWhileEnabled(keys::Ab_Increase_the_cleaning_speed, this, &PlayerClean::ABTimerClean);
    bus::ListenWhileEnabled(keys::Ab_Increase_the_cleaning_radius, this, &PlayerClean::AbRadiusClean);
}

void PlayerClean::ABTimerClean(int bonus) { timerClean = WithBonus(timerCurrent, bonus); }

void PlayerClean::AbRadiusClean(int bonus) { Self().Require<Collider>().SetRadius(WithBonus(currentRadius, bonus)); }

void CleanIndicator::OnFindReferences() { cleanTimerAnim->Listen("CleanDone", this, &CleanIndicator::CleanDone); }

void CleanIndicator::SetDirty(bool dirty) {
    dirtyObject->SetBool("IsDirty", dirty);
    Self().SetActive(dirty);
    Forget();
    if (!dirty) cleanTimerAnim->Rewind();
}

CleanIndicator::Role CleanIndicator::RoleOf(const Collider& other) const {
    if (!other.Self().Get<CleanManager>()) return Role::None;
    return other.HasTag(tags::kCleanRd) ? Role::Player : Role::Staff;
}

void CleanIndicator::OnCleanerChanged() {
    cleanTimerAnim->SetEnabled(static_cast<bool>(cleaner));
    FollowSpeed();
}

// A bonus that comes while somebody cleans here changes their speed at once, not only at the next spot.
void CleanIndicator::OnUpdate() { FollowSpeed(); }

void CleanIndicator::FollowSpeed() {
    if (!cleaner) return;
    const float speed = cleaner->Get<CleanManager>()->timerClean;
    if (cleanTimerAnim->GetFloat("speedClean") != speed) cleanTimerAnim->SetFloat("speedClean", speed);
}

void CleanIndicator::CleanDone() {
    if (cleanerRole == Role::Player) foundation::PlaySfx(foundation::AudioTypeHash::Pickup);
    foundation::FXManager::Show(&foundation::FXManager::cleanFX, Position());
    // Comes before the report, so that in Cleaned this spot no longer counts as dirty. The spot
    // must lie beneath a RoomCtrl.
    SetDirty(false);
    Self().GetInParents<RoomCtrl>()->Cleaned(*this);
}

}  // namespace hotel
