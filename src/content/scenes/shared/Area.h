#pragma once

#include "content/art/Modelling.h"

namespace content {

/// A rectangle of ground between two corners (x, z).
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec3 Middle() const { return {(min.x + max.x) / 2, 0, (min.y + max.y) / 2}; }
    bool Holds(Vec3 point, float margin = 0) const {
        return point.x > min.x - margin && point.x < max.x + margin && point.z > min.y - margin &&
               point.z < max.y + margin;
    }
};

}  // namespace content
