#pragma once

#include "foundation/cleaning/CleaningSpot.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// Cleans the markers that it stands in. It is on the object of the player's capsule, or of a cleaner's trigger.
class Clean : public Component {
public:
    /// While it may not clean.
    bool stopSpend = false;
};

/// The marker of a dirty table, which is cleaned by standing in it until the countdown ends. Its object is tagged
/// "CleanIndicator" and carries a trigger; cleaners walk right onto it. A cleaner takes over from the player, and
/// nobody from a cleaner.
class CleanIndicator : public foundation::CleaningSpot {
public:
    CleanIndicator() : CleaningSpot(Takeover::StaffOverPlayer) {}

    /// Its one clip is the countdown, and ends in the event "CleanDone". The marker enables and rewinds it.
    Ref<Animator> cleanTimerAnim;

    /// Empty while nobody is cleaning.
    Ref<Clean> Cleaner() const;

private:
    void OnFindReferences() override;
    /// Anyone with a Clean that may clean now; the player is tagged "Player".
    Role RoleOf(const Collider& other) const override;
    void OnCleanerChanged() override;
    void CleanDone();
};

}  // namespace restaurant
