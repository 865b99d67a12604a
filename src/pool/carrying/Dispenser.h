#pragma once

#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "pool/carrying/PlayerHold.h"

namespace pool {

/// A dispenser: it hands one item after another to whoever stands in the trigger on its object.
class ReceiveStartingPointController : public Component {
public:
    explicit ReceiveStartingPointController(HoldObjectEnum kind) : kind(kind) {}

    const HoldObjectEnum kind;
    /// Its root carries an ObjectToHold of that kind.
    engine::Template prefab;
    /// Where new items appear.
    Ref<Object> givePoint;

    bool banToReceive = false;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void GiveObject(PlayerHold& stack);

    float timer = 0;
};

/// Takes one item after another, for nothing, from whoever stands in the trigger on its object.
class TrashBin : public Component {
public:
    /// Where they fly.
    Ref<Object> trashPoint;
    float timeToThrow = 1;

    /// While this is set it takes the player's items without a pause.
    bool isTut = false;
    /// The player stands in it with nothing left.
    engine::Signal<> foundEmpty;

private:
    void OnTriggerStay(Collider& other) override;

    float timer = 0;
};

}  // namespace pool
