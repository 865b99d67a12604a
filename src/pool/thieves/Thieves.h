#pragma once

#include "pool/guests/GuestBase.h"

namespace pool {

/// An uninvited visitor, who takes a point and stays until the player has stood in the trigger on its object for a
/// while. "WalkBlend" is 1 when it flees. Its ItemRoot is its camera or its rod.
class Intruder : public GuestBase {
public:
    /// Optional: shown while it is up to no good or being caught.
    Ref<Object> indicator;

    /// It stands turned like the point.
    void Initialize(PointController& catchPoint, Object& exitPoint);
    void ExitHotel() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    /// Counts one step of the player's company, and says whether that was enough.
    bool Chase();
    /// From 0 to 1.
    float ChaseProgress() const;

private:
    Ref<PointController> point;
    float timer = 0;
};

/// A peeper at the mud baths. It freezes while the player is beside it, and catching it is worth a gem. So is
/// keeping up with it for as long again while it runs.
class SneakerController : public Intruder {
public:
    /// The ring in its `indicator`.
    Ref<engine::Image> fill;

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// An angler at the fish pool. There is no reward for it.
class ThiefController : public Intruder {
    void OnTriggerStay(Collider& other) override;
};

}  // namespace pool
