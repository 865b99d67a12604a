/*
 * Holds the vector and rotation helpers that are too long for the header. `EulerAngles` undoes
 * `Euler`, and `LookRotation` builds on `Euler` with the same pitch and yaw formulas and no roll.
 * `MoveTowards` and `RotateTowards` return the target itself once it is within reach, so repeated
 * steps land on it exactly.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}

// The tolerance is 0.00001 up to magnitude 1 and grows with the larger value beyond it, to about
// 0.01 at 1000.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)}); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // Equal points take the first branch even for a negative step, so the division never sees a
    // zero distance.
    return distance <= std::max(maxStep, 0.0f) ? to : Lerp(from, to, maxStep / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 offset = current - target;
    // This is the spring's exact solution, so it stays stable however long the step is. The caller
    // must keep `velocity` between steps.
    const Vec3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (std::abs(axes[2].y) > 0.99999f) return glm::degrees(Vec3{pitch, std::atan2(-axes[0].z, axes[0].x), 0});
    return glm::degrees(Vec3{pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)});
}

Quat LookRotation(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3{}) return {};
    return Euler(
        glm::degrees(Vec3{std::asin(std::clamp(-forward.y, -1.0f, 1.0f)), std::atan2(forward.x, forward.z), 0}));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence `abs`; `min` keeps rounding from
    // pushing `acos` out of its range. At 90 degrees apart, a limit of 30 turns a third of the
    // way.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return degrees <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / degrees));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
