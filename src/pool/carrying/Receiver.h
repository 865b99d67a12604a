#pragma once

#include "engine/scene/Signal.h"
#include "pool/carrying/PlayerHold.h"

namespace pool {

/// A facility's supply, as the receiver below it sees it.
class Stock {
public:
    virtual ~Stock() = default;

    virtual int Remaining() const = 0;
    virtual int Capacity() const = 0;
    /// One item has been delivered.
    virtual void Refill() = 0;
};

/// A drop point: once a second it takes an item for the Stock above it from whoever stands in the trigger on its
/// object. Without a Stock, as at a vending machine, it takes nothing.
class ReceiveEndingPointController : public Component {
public:
    explicit ReceiveEndingPointController(HoldObjectEnum kind) : holdObjectEnum(kind) {}

    const HoldObjectEnum holdObjectEnum;
    /// Where delivered items fly.
    Ref<Object> receivePoint;
    /// Shown to a player who keeps standing here empty-handed: the dispenser.
    Refs<Object> objectToMoveCam;
    /// Shown while the stock is empty, and while it isn't.
    Refs<Object> objectsToActivate;
    Refs<Object> objectsToDeactivate;

    engine::Signal<> delivered;

    bool IsFilled() const { return stock ? stock->Remaining() >= stock->Capacity() : isFilled; }
    /// For one without a Stock.
    void SetFilled(bool value) { isFilled = value; }

private:
    void OnFindReferences() override { stock = Self().GetInParents<Stock>(); }
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

    Ref<Stock> stock;
    bool isFilled = true;
    float timer = 0;
    float timerCam = 10;
};

}  // namespace pool
