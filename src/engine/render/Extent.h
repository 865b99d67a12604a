#pragma once

#include <limits>

#include "engine/math/Math.h"

namespace engine {

/// A box along the axes.
struct Extent {
    Vec3 centre{0.0f};
    Vec3 half{0.0f};

    Vec3 Min() const { return centre - half; }
    Vec3 Max() const { return centre + half; }
    /// The smallest extent that holds this one after `transform`.
    Extent Transformed(const Mat4& transform) const {
        const auto span = [&](int axis) { return glm::abs(Vec3(transform[axis])) * half[axis]; };
        return {Vec3(transform * Vec4(centre, 1.0f)), span(0) + span(1) + span(2)};
    }
};

/// Grows an extent around whatever is added.
class Hull {
public:
    void Add(const Extent& extent) {
        low = glm::min(low, extent.Min());
        high = glm::max(high, extent.Max());
    }
    /// A point at the origin while nothing was added.
    Extent Bounds() const { return low.x > high.x ? Extent{} : Extent{(low + high) * 0.5f, (high - low) * 0.5f}; }

private:
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
