#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

/// A corner of a unit shape. It lies at `mix(core, normal, rounding)`, so that one mesh serves every size of box with
/// a bevel of constant radius.
struct ShapeVertex {
    Vec3 core;
    Vec3 normal;

    bool operator==(const ShapeVertex&) const = default;
};

/// One unit mesh: a shape at a level of detail.
struct MeshKind {
    Shape shape = Shape::Box;
    /// Picks the number of sides around a round shape, from 0 to 7.
    std::uint8_t roundness = 0;
    /// Steps across a bevel, from 0 (sharp) to 3. A sphere with 0 is only the half around +y, to be turned to the eye.
    std::uint8_t edgeSteps = 0;

    static constexpr int kCount = 16 * 8 * 4;

    /// The coarsest mesh whose outline is true to about half a pixel, given the part's radii on the screen.
    static MeshKind For(Shape shape, float curvePixels, float edgePixels);
    static MeshKind FromIndex(int index);
    int Index() const { return static_cast<int>(shape) << 5 | roundness << 2 | edgeSteps; }
    /// Whether the part's rounding shapes this mesh.
    bool Rounded() const;
};

/// Triangles wind clockwise seen from outside.
struct ShapeMesh {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint16_t> indices;
};

ShapeMesh BuildShapeMesh(MeshKind kind);

}  // namespace engine
