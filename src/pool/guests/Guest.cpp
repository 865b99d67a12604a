/*
 * Gives a guest its poses, towel, swim and splash on top of the walking in GuestBase. WaterFXSpawn
 * starts and ends the splash as the guest crosses the water's trigger, and ExitSwim ends it as
 * well.
 */
#include "pool/guests/Guest.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "foundation/effects/FXManager.h"

namespace pool {
namespace {

constexpr float kSwimmingSpeed = 1.5f;

}  // namespace

void Guest::SetPose(float idle, float gait) {
    animator->SetFloat("IdleBlend", idle);
    animator->SetFloat("WalkBlend", gait);
}

void Guest::TakeTowel(const Object& givePoint, const engine::Template& towel) {
    SetShown(itemRoot, false);
    // The towel starts at givePoint but is already the guest's child, so it glides to towelPlace
    // even if the guest walks on.
    objHold = towel.Instantiate({.position = Self().ToLocal(givePoint.Position()), .parent = &Self()});
    Play(engine::tween::LocalMove(objHold, towelPlace, 0.5f));
}

void Guest::DropTowel() {
    if (objHold) objHold->Destroy();
}

void Guest::Swim(const Object& to) {
    animator->SetTrigger("JumpToSwim");
    SetPose(Idle::kStanding, Gait::kSwimming);
    // Keeps the pace on land for ExitSwim. A second Swim without ExitSwim between them would store
    // 1.5 as that pace.
    walkingSpeed = std::exchange(agent->speed, kSwimmingSpeed);
    GoTo(to);
}

void Guest::ExitSwim() {
    SetPose(Idle::kStanding);
    agent->speed = walkingSpeed;
    LeaveWater();
}

void Guest::ExitHotel() {
    SetPose(Idle::kStanding);
    GuestBase::ExitHotel();
}

void Guest::EnterWater() {
    if (OwnsSplash()) return;
    waterFX = foundation::FXManager::Show(&foundation::FXManager::waterFx, Position() + 0.1f * engine::kUp,
                                          engine::Euler(-90, 0, 180));
    // Remembers the effect's count at this moment. If it was 4 and now reads 5, the splash has
    // ended since and is no longer this guest's, even if it is showing again.
    splashDeactivations = waterFX->Deactivations();
}

void Guest::LeaveWater() {
    if (OwnsSplash()) waterFX->SetActive(false);
    waterFX = nullptr;
}

bool Guest::OwnsSplash() const { return waterFX && waterFX->Deactivations() == splashDeactivations; }

void Guest::OnUpdate() {
    GuestBase::OnUpdate();
    // Follows across the surface only and keeps its own height.
    if (OwnsSplash()) waterFX->SetPosition({Position().x, waterFX->Position().y, Position().z});
}

void WaterFXSpawn::OnTriggerEnter(Collider& other) {
    if (auto* guest = other.Self().Get<Guest>()) guest->EnterWater();
}

void WaterFXSpawn::OnTriggerExit(Collider& other) {
    if (auto* guest = other.Self().Get<Guest>()) guest->LeaveWater();
}

}  // namespace pool
