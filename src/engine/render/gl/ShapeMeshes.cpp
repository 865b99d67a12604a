/*
 * Picks a level of detail for each shape and builds its unit mesh. MeshKind::For turns radii on
 * the screen into levels, and BuildShapeMesh hands the kind to the writer for its shape. The
 * writers describe outlines, sheets and facets; all of them end in MeshWriter::Triangle, which
 * alone decides on winding and welding. Corners keep core and normal apart, so the final position
 * depends on a rounding that is applied later.
 */
#include "engine/render/gl/ShapeMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
// Indexed by roundness, so it needs one entry more than the pixel limits below.
constexpr std::array kSides{6, 8, 10, 12, 16, 20, 28, 48};
// A circle of radius r with n sides strays by r * (1 - cos(pi / n)): 12 pixels with 12 sides is
// off by 0.41, and 70 with 28 by 0.44.
constexpr std::array kLargestCurvePixels{2.5f, 5.0f, 8.0f, 12.0f, 21.0f, 34.0f, 70.0f};
constexpr std::array kLargestEdgePixels{0.8f, 5.0f, 14.0f};

/// The cosine and sine of some quarter turns, exact on the axes so that seams weld.
Vec2 OnCircle(float quarters) {
    const Vec2 point(std::cos(quarters * kQuarterTurn), std::sin(quarters * kQuarterTurn));
    // The float cosine of a quarter turn is not quite 0. Rounding to 1/65536 makes it 0, so that
    // poles collapse to one point and a full turn ends exactly where it began.
    return glm::round(point * 65536.0f) / 65536.0f;
}

float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// Collects triangles, welding equal corners, dropping slivers and winding each to face along its normals.
class MeshWriter {
public:
    /// A convex polygon.
    void Polygon(std::initializer_list<ShapeVertex> corners) {
        // Fans out from the first corner: four corners give the triangles 0-1-2 and 0-2-3.
        for (const ShapeVertex* corner = corners.begin() + 2; corner < corners.end(); ++corner) {
            Triangle(*corners.begin(), corner[-1], corner[0]);
        }
    }

    /// A flat triangle of a shape that surrounds the origin.
    void Facet(Vec3 a, Vec3 b, Vec3 c) {
        Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        // The corners may come in either order, but their plane must miss the origin, or there is
        // no outer side to choose.
        if (glm::dot(normal, a) < 0) normal = -normal;
        Triangle({a, normal}, {b, normal}, {c, normal});
    }

    /// Joins the corners `at(row, column)` into a sheet that closes around its columns.
    template <class At>
    void Sheet(int rows, int columns, At at) {
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // The last column joins the first again; the rows stay open at both ends.
                const int next = (column + 1) % columns;
                Polygon({at(row, column), at(row, next), at(row + 1, next), at(row + 1, column)});
            }
        }
    }

    /// Spins an outline, given in the x-y plane, around y.
    void Lathe(const std::vector<ShapeVertex>& outline, int sides) {
        Sheet(static_cast<int>(outline.size()), sides,
              [&](int row, int side) { return Spun(outline[static_cast<std::size_t>(row)], side, sides); });
    }

    /// Closes the ring that `rim` leaves when spun.
    void Lid(ShapeVertex rim, int sides) {
        // A fan from side 0, which takes two triangles fewer than there are sides.
        for (int side = 1; side + 1 < sides; ++side) {
            Triangle(Spun(rim, 0, sides), Spun(rim, side, sides), Spun(rim, side + 1, sides));
        }
    }

    ShapeMesh mesh;

private:
    static ShapeVertex Spun(const ShapeVertex& vertex, int side, int sides) {
        // x is the distance from the axis, so a corner with x = 0 gives the same point for every
        // side, and Triangle drops the slivers that result.
        const Vec2 around = OnCircle(4 * Share(side, sides));
        const auto spin = [&](Vec3 v) { return Vec3(v.x * around.x, v.y, v.x * around.y); };
        return {spin(vertex.core), spin(vertex.normal)};
    }

    void Triangle(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c) {
        if (a == b || b == c || a == c) return;
        // Corners of one bevel share a core, so cores alone could give a triangle without area. A
        // tenth of the way to the normals is enough to tell which way it faces.
        const auto point = [](const ShapeVertex& v) { return glm::mix(v.core, v.normal, 0.1f); };
        const Vec3 facing = glm::cross(point(b) - point(a), point(c) - point(a));
        const bool outward = glm::dot(facing, a.normal + b.normal + c.normal) > 0;
        // Swapping the last two corners turns the triangle over when it faces against its normals.
        for (const ShapeVertex& corner : {a, outward ? b : c, outward ? c : b}) {
            // An unknown corner yields the end position, which is the index it gets when it is
            // appended. The index has to be taken first, since appending invalidates `known`. Both
            // core and normal must match, so sharp edges keep separate corners.
            const auto known = std::ranges::find(mesh.vertices, corner);
            mesh.indices.push_back(static_cast<std::uint16_t>(known - mesh.vertices.begin()));
            if (known == mesh.vertices.end()) mesh.vertices.push_back(corner);
        }
    }
};

/// Adds to an outline the normals from one angle to another (in quarter turns from +x) around a fixed core.
void Arc(std::vector<ShapeVertex>& outline, Vec2 core, float from, float to, int steps) {
    // Writes steps + 1 corners, both ends included; steps must be at least 1.
    for (int step = 0; step <= steps; ++step) {
        outline.push_back({Vec3(core, 0), Vec3(OnCircle(glm::mix(from, to, Share(step, steps))), 0)});
    }
}

void WriteFace(MeshWriter& writer, Vec3 middle, Vec3 normal) {
    // Rotating the components gives the other two axes, which works for normals along an axis: (0,
    // 1, 0) yields (1, 0, 0) and (0, 0, 1).
    const Vec3 u(normal.y, normal.z, normal.x);
    const Vec3 v(normal.z, normal.x, normal.y);
    writer.Polygon(
        {{middle - u - v, normal}, {middle + u - v, normal}, {middle + u + v, normal}, {middle - u + v, normal}});
}

void WriteBox(MeshWriter& writer, int steps) {
    for (const float sign : {1.0f, -1.0f}) {
        const Vec3 up(0, sign, 0);
        WriteFace(writer, up, up);
        // With a bevel the sheet below also forms the four sides.
        if (steps > 0) continue;
        for (const Vec3& side : {Vec3(sign, 0, 0), Vec3(0, 0, sign)}) WriteFace(writer, side, side);
    }
    if (steps == 0) return;
    const int perCorner = steps + 1;
    // Each corner of the box has a patch of perCorner by perCorner normals around one core. The
    // quads between patches become the flat sides and the straight bevels. The first and last rows
    // point straight down and up, so they weld to the two faces written above.
    writer.Sheet(2 * perCorner, 4 * perCorner, [&](int row, int column) {
        const bool upper = row >= perCorner;
        const int side = column / perCorner;
        const auto quadrant = static_cast<float>(side);
        // With one step the four rows lift by -1, 0, 0 and 1 quarter turns; the two zeros bound
        // the upright side.
        const Vec2 lift = OnCircle(Share(row % perCorner, steps) - (upper ? 0.0f : 1.0f));
        const Vec2 around = OnCircle(quadrant + Share(column % perCorner, steps));
        // Half way through a quadrant neither coordinate is 0, so the signs name the corner.
        const Vec2 corner = glm::sign(OnCircle(quadrant + 0.5f));
        return ShapeVertex{{corner.x, upper ? 1 : -1, corner.y}, {around.x * lift.x, lift.y, around.y * lift.x}};
    });
}

void WriteCylinder(MeshWriter& writer, int sides, int steps) {
    std::vector<ShapeVertex> outline;
    if (steps == 0) {
        // The normals point sideways here and along y on the lids, which keeps the rim sharp. The
        // arcs of a bevel end along y instead and weld to the lids.
        outline = {{{1, -1, 0}, {1, 0, 0}}, {{1, 1, 0}, {1, 0, 0}}};
    } else {
        Arc(outline, {1, -1}, -1, 0, steps);
        Arc(outline, {1, 1}, 0, 1, steps);
    }
    writer.Lathe(outline, sides);
    for (const float y : {1.0f, -1.0f}) writer.Lid({{1, y, 0}, {0, y, 0}}, sides);
}

void WriteRound(MeshWriter& writer, MeshKind kind, int sides) {
    // About a quarter of the sides, so that steps up the outline match those around it: 16 sides
    // give 4 rings to each quarter turn.
    const int rings = (sides + 2) / 4;
    std::vector<ShapeVertex> outline;
    if (kind.shape == Shape::Capsule) {
        Arc(outline, {0, -1}, -1, 0, rings);
        Arc(outline, {0, 1}, 0, 1, rings);
    } else if (kind.shape == Shape::Torus) {
        // Goes round the tube in 4, 6, 12 or 22 steps. The last corner equals the first, which
        // closes it.
        Arc(outline, {1, 0}, 0, 4, 4 + kind.edgeSteps * kind.edgeSteps * 2);
    } else if (kind.shape == Shape::Sphere && kind.edgeSteps > 0) {
        Arc(outline, {0, 0}, -1, 1, rings * 2);
    } else {
        Arc(outline, {0, 0}, 0, 1, rings);
    }
    if (!kind.Rounded()) {
        // With core and normal equal, the mix gives the same point for any rounding.
        for (ShapeVertex& vertex : outline) vertex.core = vertex.normal;
    }
    writer.Lathe(outline, sides);
    // The half sphere shares the dome's outline but stays open underneath.
    if (kind.shape == Shape::Dome) writer.Lid({{1, 0, 0}, {0, -1, 0}}, sides);
}

void WritePrism(MeshWriter& writer) {
    WriteFace(writer, {0, -1, 0}, {0, -1, 0});
    for (const float sign : {1.0f, -1.0f}) {
        // The ends, then two triangles for each slope. Both halves of a slope get the same normal,
        // so it stays flat.
        writer.Facet({-1, -1, sign}, {1, -1, sign}, {0, 1, sign});
        writer.Facet({sign, -1, -1}, {sign, -1, 1}, {0, 1, 1});
        writer.Facet({sign, -1, -1}, {0, 1, 1}, {0, 1, -1});
    }
}

void WriteStar(MeshWriter& writer) {
    // Begins at the top and alternates tips at radius 1 with notches at 0.52. Index 10 comes back
    // to the exact place of index 0.
    const auto rim = [](int index) { return Vec3(OnCircle(1 + 4 * Share(index, 10)) * (index % 2 ? 0.52f : 1.0f), 0); };
    for (int index = 0; index < 10; ++index) {
        // The middle stands out to z = 1 and -1 while the rim lies at 0, so both sides slope.
        for (const float z : {1.0f, -1.0f}) writer.Facet({0, 0, z}, rim(index), rim(index + 1));
    }
}

template <class Limits>
std::uint8_t Level(const Limits& largest, float pixels) {
    // Counts the limits that are exceeded; a value equal to a limit stays at the coarser level.
    std::uint8_t level = 0;
    while (level < largest.size() && pixels > largest[level]) ++level;
    return level;
}

}  // namespace

MeshKind MeshKind::For(Shape shape, float curvePixels, float edgePixels) {
    switch (shape) {
        case Shape::Box: return {shape, 0, Level(kLargestEdgePixels, edgePixels)};
        case Shape::Cylinder:
        case Shape::Torus:
            // Edges count for less here: 7 pixels become 4.9 and take one step, where a box takes
            // two.
            return {shape, Level(kLargestCurvePixels, curvePixels), Level(kLargestEdgePixels, edgePixels * 0.7f)};
        // Asks for the whole sphere.
        case Shape::Sphere: return {shape, Level(kLargestCurvePixels, curvePixels), 1};
        case Shape::Dome:
        case Shape::Capsule:
        case Shape::Disc: return {shape, Level(kLargestCurvePixels, curvePixels), 0};
        default: return {shape, 0, 0};
    }
}

MeshKind MeshKind::FromIndex(int index) {
    // Undoes Index: 50 is shape 1, roundness 4 and 2 edge steps, as 32 + 16 + 2.
    return {static_cast<Shape>(index >> 5), static_cast<std::uint8_t>(index >> 2 & 7),
            static_cast<std::uint8_t>(index & 3)};
}

bool MeshKind::Rounded() const {
    // A sharp box has to ignore rounding: a mix of 0.2 would pull the top corner (1, 1, 1) in to
    // (0.8, 1, 0.8) and open the seams.
    if (shape == Shape::Box || shape == Shape::Cylinder) return edgeSteps > 0;
    return shape == Shape::Capsule || shape == Shape::Torus || shape == Shape::Shade;
}

ShapeMesh BuildShapeMesh(MeshKind kind) {
    // Looked up for every shape, so a roundness above 7 throws even where sides are not used.
    const int sides = kSides.at(kind.roundness);
    MeshWriter writer;
    switch (kind.shape) {
        case Shape::Box: WriteBox(writer, kind.edgeSteps); break;
        case Shape::Cylinder: WriteCylinder(writer, sides, kind.edgeSteps); break;
        case Shape::Sphere:
        case Shape::Dome:
        case Shape::Capsule:
        case Shape::Torus: WriteRound(writer, kind, sides); break;
        case Shape::Prism: WritePrism(writer); break;
        case Shape::Star: WriteStar(writer); break;
        case Shape::Disc: writer.Lid({{1, 0, 0}, {0, 1, 0}}, sides); break;
        case Shape::Quad:
        case Shape::Shade: WriteFace(writer, Vec3(0.0f), {0, 1, 0}); break;
    }
    // A member is not moved on return by itself; without this the mesh would be copied.
    return std::move(writer.mesh);
}

}  // namespace engine
