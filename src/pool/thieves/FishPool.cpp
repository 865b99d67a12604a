/*
 * Moves the fish in two ways. FishController sets its own pose each frame on the way to a claimed
 * point; FishAI leaves the movement to its NavAgent, and picks a new destination when it is nearly
 * there or touches a wall.
 */
#include "pool/thieves/FishPool.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "engine/timing/Time.h"
#include "foundation/core/Tags.h"

namespace pool {

void FishController::OnUpdate() {
    if (!targetPos || engine::Distance(Position(), targetPos->Position()) < 0.1f) {
        // Sought before the old target is given up, so that a fish with nowhere to go keeps its
        // point and tries again next frame.
        const auto next = FirstFree(FishPoolManager::Instance()->fishPoints);
        if (!next) return;
        Claim(targetPos, next);
    }
    const Vec3 goal = targetPos->Position();
    const float seconds = engine::Time::Delta();
    const engine::Quat course = engine::LookRotation(engine::Flat(goal - Position()));
    // At speed 1, a frame of 0.02 seconds moves it by at most 0.02 units and turns it by at most
    // 10.8 degrees.
    Self().SetPose(engine::MoveTowards(Position(), goal, speed * seconds),
                   engine::RotateTowards(Self().Rotation(), course, 540 * seconds));
}

void FishAI::OnUpdate() {
    if (Self().Require<engine::NavAgent>().RemainingDistance() < 0.5f) Wander();
}

void FishAI::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kWall)) Wander();
}

void FishAI::Wander() {
    const engine::Quat bearing = engine::Yaw(engine::Random::Range(0.0f, 360.0f));
    const Vec3 wish = Position() + bearing * engine::kForward * engine::Random::Range(0.0f, wanderRadius);
    // When no point is found the old destination stands, and OnUpdate tries again while the fish
    // is near it.
    if (const auto goal = engine::Navigation::NearestPoint(wish, wanderRadius)) {
        Self().Require<engine::NavAgent>().SetDestination(*goal);
    }
}

}  // namespace pool
