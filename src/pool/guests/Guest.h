#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "pool/guests/GuestBase.h"

namespace pool {

/// Where a couple last sent one of its guests. An arrival counts at that stop only, so that a guest who still stands
/// where it was is not taken for one who has reached the next place.
enum class Stop {
    DeskWaitPoint,
    RCCWaitPoint,
    RCCRoom,
    PoolWaitPoint,
    TowelPoint,
    Sunbed,
    Swim,
    MudBathWaitPoint,
    MudBath,
    SaunaWaitPoint,
    SaunaRoom,
};

/// One of a couple. Its object is tagged "Customer" and carries a trigger too; its animator also has the trigger
/// "JumpToSwim". It takes every pose where its agent has stopped, turned like the object that it was sent to.
class Guest : public GuestBase {
public:
    /// The values of "IdleBlend".
    struct Idle {
        static constexpr float kStanding = 0, kLying = 0.5f, kSweating = 2, kBathing = 2.5f, kChanging = 3,
                               kWaiting = 3.5f;
    };
    /// The values of "WalkBlend". A swimmer who has stopped still has `kSwimming`, and should tread water.
    struct Gait {
        static constexpr float kWalking = 0, kCarrying = 0.5f, kSwimming = 1;
    };

    /// Swaps the street clothes for the bathing look, for good.
    std::function<void()> changeClothes;
    /// Where it holds a towel, in its own space.
    Vec3 towelPlace{0, 1, 0.5f};
    /// Set by its couple whenever it sends it somewhere.
    Stop heading = Stop::DeskWaitPoint;

    bool HasArrivedAt(Stop stop) const { return heading == stop && ReachedDestination(); }

    void SetPose(float idle, float gait = Gait::kWalking);
    void TakeTowel(const Object& givePoint, const engine::Template& towel);
    void DropTowel();
    void Swim(const Object& to);
    void ExitSwim();
    /// The splash follows it until it leaves the water.
    void EnterWater();
    void LeaveWater();
    void ExitHotel() override;

private:
    void OnUpdate() override;
    /// A splash that has run out is back in the pool of effects, and may be following someone else.
    bool OwnsSplash() const;

    Ref<Object> objHold;
    Ref<Object> waterFX;
    uint32_t splashDeactivations = 0;
    /// Its pace on land, while it swims.
    float walkingSpeed = 0;
};

/// The pool's water, beside a trigger: a guest who is in it trails `FXManager::waterFx`.
class WaterFXSpawn : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace pool
