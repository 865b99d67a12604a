#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed with y up and z forward. Angles are in degrees. Vectors start at zero, rotations at identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Not clamped: eases overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The point on the floor beneath `point`.
inline Vec3 Flat(Vec3 point) { return {point.x, 0, point.z}; }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float FlatDistance(Vec3 a, Vec3 b) { return glm::distance(Flat(a), Flat(b)); }
/// Length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
bool Approximately(float a, float b);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring that reaches `target` in about `smoothTime`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Turns about z, then x, then y. A positive x pitches forward downward; a positive y turns forward toward +x.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
inline Quat Yaw(float degrees) { return Euler({0, degrees, 0}); }
Vec3 EulerAngles(Quat rotation);
/// The upright rotation whose forward is `direction`; identity for a zero direction.
Quat LookRotation(Vec3 direction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Scale, then rotation, then translation.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
