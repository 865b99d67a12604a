#pragma once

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

    void GoTo(const Object& place);
    bool ReachedDestination() const;
    virtual void ExitHotel();
    bool IsLeaving() const { return goToExitPoint; }
    bool CheckArrivedExitPoint() const { return goToExitPoint && ReachedDestination(); }

protected:
    // An override must call these.
    void OnFindReferences() override;
    void OnUpdate() override;

private:
    bool goToExitPoint = false;
};

}  // namespace pool
