#pragma once

#include <optional>

#include "pool/Forward.h"

namespace pool {

/// Anyone who visits the pool on foot. Its object carries a NavAgent. Its animator has the bools "idle" and "walk" and
/// the floats "IdleBlend" and "WalkBlend".
class GuestBase : public Component {
public:
    // Found.
    Ref<Animator> animator;
    Ref<engine::NavAgent> agent;
    /// The child that carries a foundation::ItemRoot, if any.
    Ref<Object> itemRoot;

    /// Set by whoever makes it.
    Ref<Object> exitPosition;

    /// Walks there, or to a spot that far to its side.
    void GoTo(const Object& place, float aside = 0);
    /// Walks there, and turns as that object is turned.
    void TakePlace(const Object& place);
    bool ReachedDestination() const;
    virtual void ExitHotel();
    bool IsLeaving() const { return goToExitPoint; }
    bool CheckArrivedExitPoint() const { return goToExitPoint && ReachedDestination(); }

protected:
    // An override must call these.
    void OnFindReferences() override;
    void OnUpdate() override;

private:
    std::optional<engine::Quat> facing;
    bool goToExitPoint = false;
};

/// One step of turning on the spot, if the agent has stopped.
void TurnOnArrival(const engine::NavAgent& agent, engine::Quat facing);

}  // namespace pool
