/*
 * An intruder takes a point, walks to it and stays until the player's time beside it adds up to
 * timeToExit; then it flees, and its object is destroyed at the exit. The triggers call Chase
 * while the player is inside, and OnUpdate handles the arrivals. A sneaker also stops, fills a
 * ring and pays a gem.
 */
#include "pool/thieves/Thieves.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "foundation/core/Tags.h"
#include "pool/state/AudioManagerPool.h"
#include "pool/state/GameManager.h"
#include "pool/tables/PoolTables.h"

namespace pool {
namespace {

constexpr float kFleeingSpeed = 5;

}  // namespace

void Intruder::OnCreate() { SetShown(indicator, false); }

void Intruder::Initialize(PointController& catchPoint, Object& exitPoint) {
    point = catchPoint;
    // Marked while the intruder is still on its way, and given back only when it reaches the exit.
    point->isFill = true;
    exitPosition = exitPoint;
    TakePlace(catchPoint.Self());
}

void Intruder::OnUpdate() {
    GuestBase::OnUpdate();
    if (!ReachedDestination()) return;
    if (!IsLeaving()) return SetShown({indicator, itemRoot}, true);
    point->isFill = false;
    Self().Destroy();
}

bool Intruder::Chase() {
    // The time is kept when the player walks off: with a limit of 3 seconds, 2 now and 1 later
    // make a catch.
    timer += engine::Time::Delta();
    const bool isCaught = engine::Time::Reached(timer, PoolTimings::Load().timeToExit);
    if (isCaught) timer = 0;
    if (!IsLeaving()) SetShown(indicator, true);
    return isCaught;
}

float Intruder::ChaseProgress() const { return timer / PoolTimings::Load().timeToExit; }

void Intruder::ExitHotel() {
    GuestBase::ExitHotel();
    animator->SetFloat("WalkBlend", 1);
    SetShown({indicator, itemRoot}, false);
}

// It keeps its camera out of sight until it is in place.
void SneakerController::OnCreate() { SetShown({indicator, itemRoot}, false); }

void SneakerController::OnTriggerStay(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    agent->speed = IsLeaving() ? kFleeingSpeed : 0;
    const bool isCaught = Chase();
    // Read after Chase, which zeroes the timer on a catch, so the ring is then empty again.
    fill->fillAmount = ChaseProgress();
    if (!isCaught) return;
    GameManager::Instance()->AddGem(1);
    AudioManagerPool::Play(Sound::PickGem);
    ExitHotel();
}

void SneakerController::OnTriggerExit(Collider& other) {
    // Matters for one not yet caught too: its speed was 0 while the player stood there, and it may
    // still have to reach its point.
    if (other.HasTag(tags::kPlayer)) agent->speed = kFleeingSpeed;
}

void ThiefController::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::kPlayer) && Chase()) ExitHotel();
}

}  // namespace pool
