#pragma once

#include "restaurant/Forward.h"

namespace restaurant {

/// Cleans the markers that it stands in. It is on the object of the player's capsule, or of a cleaner's trigger.
class Clean : public Component {
public:
    /// While it may not clean.
    bool stopSpend = false;
};

/// The marker of a dirty table, which is cleaned by standing in it until the countdown ends. Its object is tagged
/// "CleanIndicator" and carries a trigger; cleaners walk right onto it.
class CleanIndicator : public Component {
public:
    /// Its one clip is the countdown, and ends in the event "CleanDone". The marker enables and rewinds it.
    Ref<Animator> cleanTimerAnim;

    /// Empty while nobody is cleaning.
    Ref<Clean> Cleaner() const { return cleaner; }

private:
    void OnFindReferences() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetCleaner(Ref<Clean> newcomer);
    void CleanDone();

    Ref<Clean> cleaner;
};

}  // namespace restaurant
