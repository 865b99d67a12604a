/*
 * Measures upright boxes and cylinders against points, each other and rays. Points and directions
 * are first turned into the volume's own axes, so that a turned box can be treated as a straight
 * one. A cylinder goes through the same distance formula, as a box of zero size with a radius
 * around it. xAxis must have length 1, since projections on it are taken as lengths.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Vec2 ZAxis(const Volume& volume) { return {-volume.xAxis.y, volume.xAxis.x}; }

Vec2 AlongAxes(const Volume& volume, Vec2 v) { return {glm::dot(v, volume.xAxis), glm::dot(v, ZAxis(volume))}; }

/// Half the width of a box's shadow on a line.
float Reach(const Volume& box, Vec2 line) { return glm::dot(glm::abs(AlongAxes(box, line)), box.halfSize); }

/// The stretch of a ray that lies inside every bound applied so far.
struct Stretch {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    bool missed = false;

    // A ray running towards lower values meets the high bound first, hence the sorting of the two.
    void Keep(float a, float b) {
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    void KeepBetween(float origin, float direction, float low, float high) {
        if (direction != 0) {
            Keep((low - origin) / direction, (high - origin) / direction);
        } else if (origin < low || origin > high) {
            missed = true;
        }
    }
    // Solves a*t*t + 2*b*t + c = 0 for the crossings. From (-3, 0) along (1, 0) with radius 1, a
    // is 1, b is -3 and c is 8, which gives 2 and 4.
    void KeepInCircle(Vec2 origin, Vec2 direction, float radius) {
        const float a = glm::dot(direction, direction);
        const float b = glm::dot(origin, direction);
        const float c = glm::dot(origin, origin) - radius * radius;
        const float discriminant = b * b - a * c;
        if (a == 0 ? c > 0 : discriminant < 0) {
            missed = true;
        } else if (a != 0) {
            Keep((-b - std::sqrt(discriminant)) / a, (-b + std::sqrt(discriminant)) / a);
        }
    }
};

}  // namespace

FloorRect Volume::Bounds() const {
    const Vec2 reach = Vec2(Reach(*this, {1, 0}), Reach(*this, {0, 1})) + radius;
    return {center - reach, center + reach};
}

float Volume::DistanceTo(Vec2 point) const {
    const Vec2 beyond = glm::abs(AlongAxes(*this, point - center)) - halfSize;
    // With half size (2, 1), a point at (5, 5) on the box's axes lies (3, 4) beyond and so 5 away;
    // the center gives -1.
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

Vec2 Volume::AwayFrom(Vec2 point) const {
    const Vec2 local = AlongAxes(*this, point - center);
    const Vec2 beyond = glm::abs(local) - halfSize;
    Vec2 away = beyond.x > beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    if (beyond.x > 0 && beyond.y > 0) away = glm::normalize(beyond);
    return xAxis * std::copysign(away.x, local.x) + ZAxis(*this) * std::copysign(away.y, local.y);
}

bool Volume::SharesFloorWith(const Volume& other) const {
    if (radius > 0) return other.DistanceTo(center) < radius;
    if (other.radius > 0) return DistanceTo(other.center) < other.radius;
    for (const Vec2& line : {xAxis, ZAxis(*this), other.xAxis, ZAxis(other)}) {
        // One line on which the shadows are apart proves a gap; shadows that only touch count as
        // apart.
        if (std::abs(glm::dot(other.center - center, line)) >= Reach(*this, line) + Reach(other, line)) return false;
    }
    return true;
}

std::optional<float> Volume::Raycast(const Ray& ray) const {
    const auto [origin, direction] = ray;
    const Vec2 from = AlongAxes(*this, OnFloor(origin) - center);
    const Vec2 along = AlongAxes(*this, OnFloor(direction));
    Stretch inside;
    inside.KeepBetween(origin.y, direction.y, bottom, top);
    if (radius > 0) {
        inside.KeepInCircle(from, along, radius);
    } else {
        inside.KeepBetween(from.x, along.x, -halfSize.x, halfSize.x);
        inside.KeepBetween(from.y, along.y, -halfSize.y, halfSize.y);
    }
    // A negative entry means that the ray starts inside the volume or has it behind.
    if (inside.missed || inside.enter > inside.leave || inside.enter < 0) return std::nullopt;
    return inside.enter;
}

}  // namespace engine
