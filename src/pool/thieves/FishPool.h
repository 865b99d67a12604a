#pragma once

#include "foundation/core/Singleton.h"
#include "pool/Forward.h"

namespace pool {

/// The places in and around the fish pool. Its fish lie below it.
class FishPoolManager : public foundation::Singleton<FishPoolManager> {
public:
    /// What the fish swim between.
    Points fishPoints;
    /// Where anglers stand.
    Points pointsToCatch;

    Ref<PointController> GetAvailableCatchPoint() const { return FirstFree(pointsToCatch); }
};

/// A fish, facing +z, that swims straight from one free point to the next, and waits when there is none.
class FishController : public Component {
public:
    float speed = 1;

private:
    void OnUpdate() override;

    Ref<PointController> targetPos;
};

/// A fish or a duck that roams with the NavAgent on its object, so its water must be a walkable area of its own. With
/// a trigger, it turns away from triggers tagged "Wall".
class FishAI : public Component {
public:
    float wanderRadius = 10;

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Wander();
};

}  // namespace pool
