#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"

namespace engine {

/// The player's capsule: it stands on the floor, slides along solids and barriers, and is sensed by triggers.
class CharacterController : public Collider {
public:
    explicit CharacterController(float radius = 0.35f, float height = 1.5f)
        : Collider(Role::Trigger, Shape::Capsule, {2 * radius, height, 2 * radius}, {}) {}

    /// How far, in degrees, a move may be turned to find the way round what stands in front: through the gap that it
    /// points roughly at, or round the corner that it meets. 0 moves straight and only slides.
    float maxTurn = 48;

    /// Moves the object as far as it can. Something that has appeared on top of it pushes it out. `bodies` are where
    /// others stand, which it keeps clear of as of round posts where it can.
    void Move(Vec3 motion, std::span<const Volume> bodies = {});
    bool IsGrounded() const { return Position().y <= kOnFloor; }

private:
    static constexpr float kOnFloor = 1e-3f;

    /// A move, or where it ends, with the share of the look-ahead that it gains on the way that was asked for.
    struct Way {
        Vec2 to;
        float gain = 0;
    };

    /// Where the capsule gets to, steered and sliding.
    Way MoveAmong(const std::vector<Volume>& blockers, Vec2 from, Vec2 motion);
    /// The move turned toward the way round what stands in front, when going straight is held up.
    Way Steer(const std::vector<Volume>& blockers, Vec2 from, Vec2 motion);

    /// 1 or -1: the way that it last turned.
    float turnedSide = 1;
};

}  // namespace engine
