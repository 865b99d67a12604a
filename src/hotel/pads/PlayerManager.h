#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// The avatar's sense for pads, on the avatar's own object. Coming to rest on a pad starts paying, and running stops
/// it. It explains a locked zone, and offers to finish a pad that is nearly paid.
class PlayerManager : public foundation::MoskSingleton<PlayerManager> {
public:
    /// The bill that flies to the pad.
    engine::Template moneyModel;

    /// The pad under the player, if any.
    Ref<Pad> Target() const { return targetObj; }
    /// Flies one bill to it.
    void SpendAnimation();

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RestOnPad();
    void OfferToFinish();
    void LeavePad();

    Ref<Pad> targetObj;
    Refs<Object> moneyObjects;
    bool isStopAwaited = true;
    // Each stop on a pad is good for one round of paying and one offer, so the next pad that a purchase brings out
    // underfoot takes nothing until the player has moved.
    bool mayStartSpending = false;
    bool mayOfferToFinish = false;
};

}  // namespace hotel
