#pragma once

#include "restaurant/pads/Unlockable.h"

namespace restaurant {

class Clean;

/// Cleans the tables of the area above it. Its object starts inactive and carries a NavAgent, a trigger and a Clean.
/// Its animator has the bools "Walk" and "Clean".
class CleanerCtrl : public Unlockable {
public:
    /// Not beneath it. It faces the way of this place while it waits.
    Ref<Object> waitPoint;

    // Found.
    Ref<engine::NavAgent> agent;
    Ref<Animator> animator;

    int FullPrice() const override;
    /// Calls it back if that is the table that it was sent to, and says so.
    bool DeductRoom(const EatTime& table);
    bool IsIdle() const { return state == State::Idling; }

private:
    void SaveState() const override;
    enum class State { Idling, GoToClean, Cleaning, GoToWaitPoint };

    void OnFindReferences() override;
    void OnEnable() override { GoToWaitPoint(); }
    void OnUpdate() override;
    void FindRoom();
    void GoToWaitPoint();
    void Enter(State next);

    Ref<EatAreaCtrl> eatAreaCtrl;
    Ref<Clean> clean;
    Ref<EatTime> eatTime;
    State state = State::Idling;
};

}  // namespace restaurant
