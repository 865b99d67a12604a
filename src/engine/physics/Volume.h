#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {

/// A point or direction as seen from above: (x, z).
inline Vec2 OnFloor(Vec3 v) { return {v.x, v.z}; }
inline Vec3 AtHeight(Vec2 v, float y) { return {v.x, y, v.y}; }

/// A rectangle of floor along the world's axes.
struct FloorRect {
    Vec2 min{0};
    Vec2 max{0};

    bool operator==(const FloorRect&) const = default;

    FloorRect Grown(float margin) const { return {min - margin, max + margin}; }
    bool Touches(const FloorRect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// The room that a collider takes up in the world: an upright box turned about the vertical, or an upright cylinder.
struct Volume {
    Vec2 center{0};
    Vec2 halfSize{0};  ///< Zero for a cylinder.
    Vec2 xAxis{1, 0};
    float radius = 0;  ///< Zero for a box.
    float bottom = 0;
    float top = 0;

    bool operator==(const Volume&) const = default;

    FloorRect Bounds() const;
    /// How far a point of the floor is from the outline; negative inside it.
    float DistanceTo(Vec2 point) const;
    /// The direction in which DistanceTo grows fastest.
    Vec2 AwayFrom(Vec2 point) const;
    /// Whether the two overlap when seen from above.
    bool SharesFloorWith(const Volume& other) const;
    bool Overlaps(const Volume& other) const {
        return bottom < other.top && other.bottom < top && SharesFloorWith(other);
    }
    /// How far along the ray it is entered. A ray that starts inside does not hit.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
