#pragma once

#include <glm/mat3x2.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat3x4.hpp>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace engine {

/// Where and how an element is painted. Children derive their pens from their parent's.
struct Pen {
    /// From the element's plane (x, y, 1) to clip space.
    glm::mat3x4 toClip{0.0f};
    /// From the plane to the signed distances from two lines that cut a partly filled image. What is on the positive
    /// side of both is painted, or of either if `eitherSide`.
    glm::mat3x2 toCuts{Vec2(0.0f), Vec2(0.0f), Vec2(1.0f)};
    bool eitherSide = false;
    Color tint{};
    /// From 0 (full colour) to 1.
    float grey = 0.0f;

    Pen Transformed(Vec2 right, Vec2 up, Vec2 origin) const {
        const glm::mat3 transform(Vec3(right, 0.0f), Vec3(up, 0.0f), Vec3(origin, 1.0f));
        Pen pen = *this;
        pen.toClip = toClip * transform;
        pen.toCuts = toCuts * transform;
        return pen;
    }
    Pen Moved(Vec2 offset, float scale = 1.0f) const { return Transformed({scale, 0.0f}, {0.0f, scale}, offset); }
    /// Moved, with its x axis along the unit vector `right`.
    Pen Turned(Vec2 offset, Vec2 right) const { return Transformed(right, {-right.y, right.x}, offset); }
};

}  // namespace engine
