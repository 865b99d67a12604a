#pragma once

#include "engine/scene/Signal.h"
#include "foundation/core/Singleton.h"
#include "pool/Forward.h"

namespace pool {

/// The desk. Its object carries a trigger, in which the player and every "Receptionist" add their time to the check-in.
/// A receptionist is no more than a figure with that tag and a trigger of its own, standing in this one.
class ReceptionDeskManager : public foundation::Singleton<ReceptionDeskManager> {
public:
    static constexpr float kReceptionTime = 3;

    Points deskWaitingPoints;
    /// Fills during a check-in.
    Ref<engine::Image> indicatorKey;
    Ref<MoneyManager> moneyManager;
    /// Optional: each gets the trigger "isOpen" at a check-in, as a turnstile would.
    Refs<Animator> animators;

    engine::Signal<GuestCouple&> served;

    Ref<PointController> GetDeskWaitPointAvailable() const { return FirstFree(deskWaitingPoints); }

private:
    void OnTriggerStay(Collider& other) override;
    void CheckIn(PointController& next);

    float timer = 0;
};

}  // namespace pool
