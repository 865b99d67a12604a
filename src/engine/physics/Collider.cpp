/*
 * Registers a collider with Physics while it is enabled, and turns its size and its object's pose
 * into the upright volume that the physics works with. The functions at the end only choose a role
 * and a shape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {

void Collider::OnEnable() { Physics::Get().Add(*this); }

void Collider::OnDisable() { Physics::Get().Remove(*this); }

// Only leaves a mark, because a new size doesn't show in the object's pose revision. Physics takes
// up the new volume when it next follows moves.
void Collider::SetSize(Vec3 value) {
    size = value;
    resized = true;
}

Volume Collider::WorldVolume() const {
    const Mat4& toWorld = Self().LocalToWorld();
    const Vec3 middle = toWorld * Vec4(base + kUp * (size.y / 2), 1);
    const Vec3 x = Vec3(toWorld[0]) * (size.x / 2);
    const Vec3 y = Vec3(toWorld[1]) * (size.y / 2);
    const Vec3 z = Vec3(toWorld[2]) * (size.z / 2);
    // Half the extent of the turned box along a line of length 1. A 2 by 2 box turned by 45
    // degrees reaches 0.707 + 0.707 = 1.41.
    const auto reach = [&](Vec3 line) {
        return std::abs(glm::dot(x, line)) + std::abs(glm::dot(y, line)) + std::abs(glm::dot(z, line));
    };

    Volume result{.center = OnFloor(middle), .bottom = middle.y - reach(kUp), .top = middle.y + reach(kUp)};
    if (shape == Shape::Capsule) {
        result.radius = std::max(glm::length(x), glm::length(z));
    } else {
        // An x edge that points straight up has no direction on the floor, so the default axis
        // stays.
        if (const Vec3 side = Normalized(Flat(x)); side != Vec3(0)) result.xAxis = OnFloor(side);
        result.halfSize = {reach(AtHeight(result.xAxis, 0)), reach({-result.xAxis.y, 0, result.xAxis.x})};
    }
    return result;
}

Collider& AddTrigger(Object& object, Vec3 size, Vec3 base) {
    return object.Add<Collider>(Collider::Role::Trigger, Collider::Shape::Box, size, base);
}

Collider& AddRoundTrigger(Object& object, float radius, float height, Vec3 base) {
    const Vec3 size(2 * radius, height, 2 * radius);
    return object.Add<Collider>(Collider::Role::Trigger, Collider::Shape::Capsule, size, base);
}

Collider& AddSolid(Object& object, Vec3 size, Vec3 base) {
    return object.Add<Collider>(Collider::Role::Solid, Collider::Shape::Box, size, base);
}

Collider& AddRoundSolid(Object& object, float radius, float height, Vec3 base) {
    const Vec3 size(2 * radius, height, 2 * radius);
    return object.Add<Collider>(Collider::Role::Solid, Collider::Shape::Capsule, size, base);
}

Collider& AddBarrier(Object& object, Vec3 size, Vec3 base) {
    return object.Add<Collider>(Collider::Role::Barrier, Collider::Shape::Box, size, base);
}

}  // namespace engine
