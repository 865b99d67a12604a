#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// The player's capsule: it stands on the floor, slides along solids and barriers, and is sensed by triggers.
class CharacterController : public Collider {
public:
    explicit CharacterController(float radius = 0.35f, float height = 1.5f)
        : Collider(Role::Trigger, Shape::Capsule, {2 * radius, height, 2 * radius}, {}) {}

    /// Moves the object as far as it can. Something that has appeared on top of it pushes it out.
    void Move(Vec3 motion);
    bool IsGrounded() const { return Position().y <= kOnFloor; }

private:
    static constexpr float kOnFloor = 1e-3f;
};

}  // namespace engine
