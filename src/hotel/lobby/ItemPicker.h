#pragma once

#include "foundation/guidance/WaitingPoint.h"
#include "foundation/travel/DeparturePad.h"
#include "hotel/Forward.h"

namespace hotel {

/// A money bag or a speed item that lies about. Standing on it without steering opens its offer, once per visit.
/// Its object carries a trigger.
class ItemPicker : public Component {
public:
    /// The id of an ItemController; below 0 for a bag.
    int idItem = -1;
    /// It takes itself away after this long. Items that the scene places need a long one.
    float lifeTime = 10.0f;

    /// The place that it has taken, if any.
    Ref<foundation::WaitingPoint> spawnPoint;

    bool IsBag() const { return idItem < 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    Routine Expire();
    void OpenOffer();

    bool wasOffered = false;
};

/// The pad that leaves for the puzzle after a second of standing on it.
class BuyPointPlayCasino : public foundation::DeparturePad {
public:
    BuyPointPlayCasino() : DeparturePad("Init", 1) {}
};

}  // namespace hotel
