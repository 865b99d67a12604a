#pragma once

#include <functional>

#include "engine/scene/Template.h"
#include "pool/guests/GuestBase.h"

namespace pool {

/// One of a couple. Its object is tagged "Customer" and carries a trigger too; its animator also has the trigger
/// "JumpToSwim". It takes every pose where its agent has stopped, turned like the object that it was sent to.
class Guest : public GuestBase {
public:
    /// The values of "IdleBlend". Lying is asked for already on the way to the sunbed.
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

    void SetPose(float idle, float gait = Gait::kWalking);
    /// Walks there, and turns as that object is turned.
    void TakePlace(const Object& place);
    void TakeTowel(const Object& givePoint, const engine::Template& towel);
    void DropTowel();
    /// The splash follows it until it leaves the water.
    void EnterWater();
    void LeaveWater();
    void ExitHotel() override;

private:
    void OnUpdate() override;
    void OnDestroy() override { LeaveWater(); }

    std::optional<engine::Quat> facing;
    Ref<Object> objHold;
    Ref<Object> waterFX;
};

/// The pool's water, beside a trigger: a guest who is in it trails `FXManager::waterFx`.
class WaterFXSpawn : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace pool
