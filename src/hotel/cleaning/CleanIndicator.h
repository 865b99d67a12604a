#pragma once

#include "foundation/cleaning/CleaningSpot.h"
#include "hotel/Forward.h"

namespace hotel {

/// Cleans the spots that the trigger on its object touches.
class CleanManager : public Component {
public:
    /// How fast a spot's timer runs for it.
    float timerClean = 1.0f;
};

/// The avatar's cleaning aura. Its object is a child of the avatar, is tagged "CleanRd" and carries a round trigger.
class PlayerClean : public CleanManager {
public:
    // Before any ability.
    float currentRadius = 1.0f;
    float timerCurrent = 0.5f;

private:
    void OnCreate() override;
    void OnEnable() override;

    // Each bonus replaces the last: the ladders announce the whole bonus of the step that they have reached.
    void ABTimerClean(int bonus);
    void AbRadiusClean(int bonus);
};

/// The spot where one dirty thing in a room is cleaned, by standing there until its timer ends. Its object is shown
/// only while the thing is dirty; it carries a trigger, and the timer's picture beneath it. Cleaners walk right onto
/// it. The first cleaner or aura to arrive counts until it leaves.
class CleanIndicator : public foundation::CleaningSpot {
public:
    CleanIndicator() : CleaningSpot(Takeover::KeepFirst) {}

    /// The thing, with the bool "IsDirty". It is not under the spot.
    Ref<Animator> dirtyObject;
    /// Its one clip, about a second long, runs at the speed of the float "speedClean" and ends in the event
    /// "CleanDone".
    Ref<Animator> cleanTimerAnim;

    bool IsDirty() const { return Self().ActiveSelf() && !IsDoomed(); }
    void SetDirty(bool dirty);

private:
    void OnFindReferences() override;
    /// Anyone with a CleanManager; the aura is the player.
    Role RoleOf(const Collider& other) const override;
    void OnCleanerChanged() override;
    void OnUpdate() override;
    /// The timer runs at the speed of the one who counts.
    void FollowSpeed();
    void CleanDone();
};

}  // namespace hotel
