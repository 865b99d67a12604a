/*
 * Gathers the inputs of one picture, and tests boxes and spheres against the six planes of a
 * projection.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Lighting.h"
#include "engine/render/Model.h"

namespace engine {

/// Everything that one picture is drawn from: a camera's state, or a thumbnail's.
struct View {
    Mat4 worldToEye{1.0f};
    Mat4 projection{1.0f};
    int width = 1;
    int height = 1;
    // Bit n admits layer n.
    std::uint32_t layers = ~0u;
    Color background = Color::Clear();
    Lighting lighting;
    bool shades = true;
};

/// The space that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int index = 0; index < 6; ++index) {
            // A point is in view while each clip coordinate lies between -w and w, so index 0
            // gives w + x >= 0 and index 1 gives w - x >= 0. Dividing by the normal's length makes
            // the results distances, which the radius test relies on.
            const Vec4 plane = rows[3] + rows[index / 2] * (index % 2 ? -1.0f : 1.0f);
            planes[static_cast<std::size_t>(index)] = plane / glm::length(Vec3(plane));
        }
    }

    bool Touches(const Extent& box) const {
        for (const Vec4& plane : planes) {
            // The right side is the box's half-extent along the plane's normal.
            if (glm::dot(Vec3(plane), box.centre) + plane.w < -glm::dot(glm::abs(Vec3(plane)), box.half)) return false;
        }
        return true;
    }

    bool Touches(Vec3 centre, float radius) const {
        for (const Vec4& plane : planes) {
            if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes{};
};

}  // namespace engine
