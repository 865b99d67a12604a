#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr int kPushes = 4;
constexpr float kTouching = 1e-4f;
constexpr float kWedged = 0.01f;

struct Intrusion {
    const Volume* blocker = nullptr;
    float depth = kTouching;
};

Intrusion DeepestIntrusion(const std::vector<Volume>& blockers, Vec2 center, float radius) {
    Intrusion deepest;
    for (const Volume& blocker : blockers) {
        const float depth = radius - blocker.DistanceTo(center);
        if (depth > deepest.depth) deepest = {&blocker, depth};
    }
    return deepest;
}

Vec2 Slide(const std::vector<Volume>& blockers, Vec2 from, Vec2 stride, float radius) {
    Vec2 to = from + stride;
    Intrusion intrusion = DeepestIntrusion(blockers, to, radius);
    for (int push = 0; intrusion.blocker && push < kPushes; ++push) {
        to += intrusion.blocker->AwayFrom(to) * intrusion.depth;
        intrusion = DeepestIntrusion(blockers, to, radius);
    }
    // In a gap that is too narrow the pushes cancel out, and going on would squeeze the capsule through.
    const bool wedged = intrusion.depth > kWedged && DeepestIntrusion(blockers, from, radius).depth <= kWedged;
    return wedged ? from : to;
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
    const Vec3 start = Position();
    const Volume body = WorldVolume();
    const float length = glm::length(OnFloor(motion));

    std::vector<Volume> blockers;
    Physics::Get().ForBlockersNear(body.Bounds().Grown(length + body.radius), [&](Collider&, const Volume& volume) {
        if (volume.bottom < body.top && body.bottom < volume.top) blockers.push_back(volume);
    });

    // Strides shorter than the radius can't carry the middle through a thin wall.
    const int strides = 1 + static_cast<int>(length / std::max(body.radius / 2, kWedged));
    Vec2 center = OnFloor(start);
    for (int i = 0; i < strides; ++i) {
        center = Slide(blockers, center, OnFloor(motion) / static_cast<float>(strides), body.radius);
    }
    if (const Vec3 end = AtHeight(center, std::max(start.y + motion.y, 0.0f)); end != start) Self().SetPosition(end);
}

}  // namespace engine
