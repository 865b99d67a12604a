/*
 * Works out from trigger calls who counts as cleaning the spot. Under Everyone it records nobody
 * and hands the calls for those with a role to the derived class. Otherwise it keeps one cleaner
 * and reports each change; when that one leaves, the next stay call from somebody eligible fills
 * the place.
 */
#include "foundation/cleaning/CleaningSpot.h"

#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"

namespace foundation {

void CleaningSpot::OnTriggerEnter(engine::Collider& other) {
    if (takeover != Takeover::Everyone) OnTriggerStay(other);
}

void CleaningSpot::OnTriggerStay(engine::Collider& other) {
    const Role role = RoleOf(other);
    if (role == Role::None) return;
    if (takeover == Takeover::Everyone) {
        OnCleaning(other, role);
    } else if (TakesOver(role) && &other.Self() != cleaner.Get()) {
        Record(&other.Self(), role);
    }
}

void CleaningSpot::OnTriggerExit(engine::Collider& other) {
    if (takeover == Takeover::Everyone) {
        if (RoleOf(other) != Role::None) OnLeft(other);
    } else if (cleaner && &other.Self() == cleaner.Get()) {
        // Goes by the object and not by its role, so a cleaner who may no longer clean is still
        // forgotten on leaving.
        Forget();
    }
}

bool CleaningSpot::TakesOver(Role newcomer) const {
    if (!cleaner) return true;
    return takeover == Takeover::StaffOverPlayer && cleanerRole == Role::Player && newcomer == Role::Staff;
}

void CleaningSpot::Record(engine::Object* who, Role role) {
    cleaner = who;
    cleanerRole = who ? role : Role::None;
    OnCleanerChanged();
}

bool CleaningSpot::Advance(float seconds, float duration) {
    progress += seconds;
    if (!engine::Time::Reached(progress, duration)) return false;
    // Time beyond the duration is dropped: 1.9 s plus 0.2 s against 2 s restarts at 0, not at 0.1.
    progress = 0;
    return true;
}

}  // namespace foundation
