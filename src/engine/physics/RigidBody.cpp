/*
 * Drops the object under gravity, update by update, until no room is left below it. OnUpdate
 * compares the coming fall with RoomBelow and, on landing, notes the pose revision by which
 * IsResting later sees that something moved it. A resting body skips all of this and serves as
 * ground for others.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kFooting = 0.9f;  // Neighbours whose edges merely touch don't hold each other up.
constexpr float kSlack = 1e-3f;

}  // namespace

void RigidBody::OnUpdate() {
    if (frozen || !useGravity) velocity = {};
    if (frozen || !useGravity || IsResting()) return;

    velocity.y -= gravity * Time::Delta();
    Vec3 motion = velocity * Time::Delta();
    const float room = RoomBelow();
    landed = motion.y < 0 && -motion.y >= room;
    if (landed) {
        // The last fall is fitted to the room: a room of -0.1 lifts the body by 0.1.
        motion = {0, -room, 0};
        velocity = {};
    }
    Self().SetPosition(Position() + motion);
    // Read after the body's own move, so that only a later one ends the rest.
    restingRevision = Self().PoseRevision();
}

float RigidBody::RoomBelow() const {
    const Collider* collider = Self().Get<Collider>();
    if (!collider || !collider->IsRunning()) return Position().y;

    Volume feet = collider->WorldVolume();
    feet.halfSize *= kFooting;
    feet.radius *= kFooting;
    float ground = 0;
    Physics::Get().ForBlockersNear(feet.Bounds(), [&](Collider&, const Volume& volume) {
        if (volume.top <= feet.bottom + kSlack && feet.SharesFloorWith(volume)) ground = std::max(ground, volume.top);
    });
    Physics::Get().ForTriggersNear(feet.Bounds(), [&](Collider& other, const Volume& volume) {
        if (&other == collider || !feet.SharesFloorWith(volume)) return;
        const RigidBody* body = other.Self().Get<RigidBody>();
        // Asked afresh: it may have landed earlier in this very step.
        if (body && body->IsResting()) ground = std::max(ground, other.WorldVolume().top);
    });
    return feet.bottom - ground;
}

}  // namespace engine
