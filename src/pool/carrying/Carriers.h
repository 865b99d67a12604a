#pragma once

#include "pool/Forward.h"

namespace pool {

/// A hired hand who runs supplies. Its object is tagged "Loader" and carries a NavAgent, a trigger and a PlayerHold.
/// Its animator has the bool "HasBoxes" and the float "Speed", which is 1 while it walks.
class Carrier : public Component {
public:
    /// Where it rests, turned like that object.
    Ref<Object> waitPoint;
    Ref<ReceiveStartingPointController> dispenser;

protected:
    /// Where its load is wanted now, if anywhere.
    virtual Ref<ReceiveEndingPointController> Customer() const = 0;
    /// Where it takes a load that isn't wanted.
    virtual const Object& PlaceForSurplus() const { return *waitPoint; }

private:
    void OnFindReferences() override;
    void OnUpdate() override;
    const Object& NextPlace();

    Ref<Animator> anim;
    Ref<engine::NavAgent> agent;
    Ref<PlayerHold> loaderHold;
    /// From when it sets out empty-handed until its stack is full.
    bool isLoading = false;
    /// What is left of its pause at the dispenser.
    float delay = 0;
    bool hasPaused = false;
};

/// Keeps the towel shelf full, and throws away what doesn't fit.
class LoaderPoolController : public Carrier {
public:
    Ref<TrashBin> trashBin;

private:
    Ref<ReceiveEndingPointController> Customer() const override;
    const Object& PlaceForSurplus() const override;
};

/// Serves the sauna that has been dirty longest.
class LoaderSaunaController : public Carrier {
    Ref<ReceiveEndingPointController> Customer() const override;
};

}  // namespace pool
