/*
 * Tests floor points in the mark's own space, ignoring height, so the outline turns with its
 * object.
 */
#include "foundation/guidance/MarkOutline.h"

namespace foundation {

engine::Vec3 MarkOutline::Middle() const { return Self().ToWorld(centre); }

bool MarkOutline::Covers(engine::Vec3 point, float margin) const {
    const engine::Vec3 local = Self().ToLocal(point) - centre;
    if (radius > 0) return glm::length(engine::Vec2(local.x, local.z)) <= radius + margin;
    // Corners stay square: half sides 1 with margin 0.5 reach local (1.5, 1.5).
    return std::abs(local.x) <= halfSides.x + margin && std::abs(local.z) <= halfSides.y + margin;
}

}  // namespace foundation
