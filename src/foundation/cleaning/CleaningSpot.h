#pragma once

#include "engine/scene/Component.h"

namespace foundation {

/// A spot that is cleaned by standing on it: its trigger sees who stands there, and its timer runs while somebody
/// who counts does. Each mode's spot derives from it, says who may clean and runs its own timer (a clip, or seconds
/// counted here); the takeover rule that it is made with decides who counts when several stand there.
class CleaningSpot : public engine::Component {
public:
    enum class Takeover {
        /// The first to arrive counts until they leave; then the next one on the spot.
        KeepFirst,
        /// Staff take over from the player, and nobody takes over from staff.
        StaffOverPlayer,
        /// Everyone on the spot counts at once, each adding the time they stand there.
        Everyone,
    };

    /// What one who stands on the spot is to it.
    enum class Role { None, Player, Staff };

    /// Seconds of cleaning counted so far, for a spot that counts them itself.
    float Progress() const { return progress; }

protected:
    explicit CleaningSpot(Takeover takeover) : takeover(takeover) {}

    /// Who may clean now among those on the trigger.
    virtual Role RoleOf(const engine::Collider& other) const = 0;
    /// The one who counts has changed (under KeepFirst and StaffOverPlayer): run or pause the timer.
    virtual void OnCleanerChanged() {}
    /// Under Everyone: somebody who may clean is on the spot for this step, or has stepped off.
    virtual void OnCleaning(const engine::Collider& /*other*/, Role /*role*/) {}
    virtual void OnLeft(const engine::Collider& /*other*/) {}

    /// Forgets the one who counts, and so pauses the timer.
    void Forget() { Record(nullptr, Role::None); }
    /// Adds the seconds, and says whether they reach `duration`; the count then starts over.
    bool Advance(float seconds, float duration);
    void ResetProgress() { progress = 0; }

    /// The one who counts, under KeepFirst and StaffOverPlayer; empty while the timer is paused.
    engine::Ref<engine::Object> cleaner;
    Role cleanerRole = Role::None;

private:
    /// A newcomer counts from the step it arrives in; time on the spot is counted from the step after.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool TakesOver(Role newcomer) const;
    void Record(engine::Object* who, Role role);

    Takeover takeover;
    float progress = 0;
};

}  // namespace foundation
