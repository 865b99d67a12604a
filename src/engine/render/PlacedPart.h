#pragma once

#include "engine/render/Model.h"

namespace engine {

/// A part of a built model, in the form that drawing wants.
struct PlacedPart {
    /// Carries the unit shape, which spans -1 to 1, into the model.
    glm::mat4x3 transform{1.0f};
    /// The share of each half-axis that is rounded; for a shade, the share that fades.
    Vec3 rounding{0.0f};
    float taper = 1.0f;
    /// The radius of the silhouette's curves in metres, which decides how fine a mesh it takes.
    float curveRadius = 0.0f;
    /// The radius of the bevelled edges in metres.
    float edgeRadius = 0.0f;
    /// The radius of a sphere around the whole part.
    float reach = 0.0f;
    Shape shape = Shape::Box;
    bool castsShadow = true;
    Paint paint;

    /// Holds the part once its model is placed by `outer`.
    Extent Bounds(const Mat4& outer) const;
};

/// How much `transform` stretches its longest axis.
inline float LargestScale(const Mat4& transform) {
    const auto squared = [&](int axis) { return glm::dot(Vec3(transform[axis]), Vec3(transform[axis])); };
    return glm::sqrt(glm::max(squared(0), glm::max(squared(1), squared(2))));
}

}  // namespace engine
