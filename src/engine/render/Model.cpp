/*
 * Turns the parts that a builder collects into an immutable list. The shape methods append
 * editable parts and return references for the setters to change, so transforms and radii are
 * worked out only in `Build`. There `Place` bakes each own part, `Moved` carries over the already
 * placed parts of nested models, and both bounds are enclosed last. Copies of the result share one
 * data block.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/render/PlacedPart.h"

namespace engine {

struct Model::Data {
    std::vector<PlacedPart> parts;
    Extent bounds;
    Extent drawnBounds;
    std::uint64_t id = 0;
};

namespace {

/// Keeps flat shapes and pointed tops from collapsing, which would leave their normals undefined.
constexpr float kThinnest = 1e-4f;
constexpr float kSharpestTaper = 0.02f;

/// The turn that lays an upright shape along `direction`.
Quat Along(Vec3 direction) {
    // Tilts about x, then turns about y: for +z that is 90 and 0 degrees. Straight up, or no
    // length at all, gives no turn.
    const float flat = glm::length(Vec2(direction.x, direction.z));
    return Euler(glm::degrees(Vec3(std::atan2(flat, direction.y), std::atan2(direction.x, direction.z), 0)));
}

PlacedPart Place(const Part& part) {
    // Unit shapes reach from -1 to 1, so the scale is half the size; a quad's zero height becomes
    // `kThinnest`.
    const Vec3 half = glm::max(glm::abs(part.size) * 0.5f, Vec3(kThinnest));
    const float widest = std::max(part.taper, 1.0f);
    PlacedPart placed;
    placed.transform = glm::mat4x3(Compose(part.centre, part.rotation, half));
    placed.taper = std::max(part.taper, kSharpestTaper);
    placed.curveRadius = std::max(half.x, half.z) * widest;
    // The farthest that a corner can lie from the centre: 1.5 for an untapered box of 2 by 2 by 1.
    placed.reach = glm::length(half * Vec3(widest, 1.0f, widest));
    placed.shape = part.shape;
    placed.castsShadow = part.castsShadow;
    placed.paint = part.paint;
    switch (part.shape) {
        case Shape::Box:
        case Shape::Cylinder:
            // `rounding` is the radius as a share of each half side. A bevel of 0.04 on a 2 by
            // 0.05 by 1 box is cut to 0.025, which gives 0.025, 1 and 0.05.
            placed.edgeRadius = std::min({part.bevel, half.x, half.y, half.z});
            placed.rounding = placed.edgeRadius / half;
            break;
        // Here `bevel` is the radius of the ends: with 0.25 and centres 1 m apart the half height
        // is 0.75, so the share is a third.
        case Shape::Capsule: placed.rounding = {1.0f, std::min(part.bevel / half.y, 1.0f), 1.0f}; break;
        case Shape::Torus:
            placed.edgeRadius = half.y;
            // Here `bevel` is the tube's radius: 0.1 on a ring of 0.4 gives 0.1 / 0.5 = 0.2.
            placed.rounding = {part.bevel / half.x, 1.0f, part.bevel / half.x};
            break;
        case Shape::Dome:
        case Shape::Sphere: placed.curveRadius = std::max(placed.curveRadius, half.y); break;
        // The upper limit holds the very thin y at 1, and the lower one keeps a shade without
        // softness above 0.
        case Shape::Shade: placed.rounding = glm::min(std::max(part.bevel, kThinnest) / half, Vec3(1.0f)); break;
        default: break;
    }
    return placed;
}

// Moves a placed part into an outer model. The radii are lengths and grow with the scale, while
// `rounding` is a share of the part's own size and stays.
PlacedPart Moved(PlacedPart part, const Mat4& transform) {
    const float scale = LargestScale(transform);
    part.transform = glm::mat4x3(transform * Mat4(part.transform));
    part.curveRadius *= scale;
    part.edgeRadius *= scale;
    part.reach *= scale;
    return part;
}

Extent Enclose(const std::vector<PlacedPart>& parts, bool withShades) {
    Hull hull;
    for (const PlacedPart& part : parts) {
        if (withShades || part.shape != Shape::Shade) hull.Add(part.Bounds(Mat4(1.0f)));
    }
    return hull.Bounds();
}

}  // namespace

Extent PlacedPart::Bounds(const Mat4& outer) const {
    const Mat4 placed = outer * Mat4(transform);
    const float widest = std::max(taper, 1.0f);
    if (shape == Shape::Sphere) {
        // A ball reaches as far along an axis as that row of the matrix is long: turned by 45
        // degrees it keeps a half of 1, where its box would give 1.41.
        const glm::mat3 rows = glm::transpose(glm::mat3(placed));
        return {placed[3], Vec3(glm::length(rows[0]), glm::length(rows[1]), glm::length(rows[2])) * widest};
    }
    // A dome fills only y from 0 to 1 of its unit space, as its centre is the middle of the flat
    // side.
    const float lift = shape == Shape::Dome ? 0.5f : 0.0f;
    return Extent{{0, lift, 0}, {widest, 1.0f - lift, widest}}.Transformed(placed);
}

Part& Part::Bevel(float radius) {
    // The other shapes keep a measure of their own in this field.
    if (shape == Shape::Box || shape == Shape::Cylinder) bevel = radius;
    return *this;
}

Part& Part::Taper(float topScale) {
    taper = topScale;
    return *this;
}

Part& Part::Turn(float x, float y, float z) {
    // Multiplied from the left, so it comes after earlier turns and after the one that lays a rod
    // or capsule.
    rotation = Euler(x, y, z) * rotation;
    return *this;
}

Part& Part::Stretch(Vec3 factors) {
    size *= factors;
    // The tube's radius must follow x, since `Place` divides it by the half width.
    if (shape == Shape::Torus) bevel *= factors.x;
    return *this;
}

Part& Part::NoShadow() {
    castsShadow = false;
    return *this;
}

std::span<const PlacedPart> Model::Parts() const {
    return data ? std::span<const PlacedPart>(data->parts) : std::span<const PlacedPart>();
}

bool Model::Empty() const { return !data || data->parts.empty(); }

Extent Model::Bounds() const { return data ? data->bounds : Extent{}; }

Extent Model::DrawnBounds() const { return data ? data->drawnBounds : Extent{}; }

std::uint64_t Model::Id() const { return data ? data->id : 0; }

Part& ModelBuilder::Append(Shape shape, Vec3 centre, Vec3 size, Paint paint) {
    // A deque keeps references to earlier parts valid when more are added.
    Part& part = parts.emplace_back();
    part.shape = shape;
    part.centre = centre;
    part.size = size;
    part.paint = std::move(paint);
    return part;
}

Part& ModelBuilder::Box(Vec3 centre, Vec3 size, Paint paint) {
    return Append(Shape::Box, centre, size, std::move(paint)).Bevel(kDefaultBevel);
}

Part& ModelBuilder::Sphere(Vec3 centre, float radius, Paint paint) {
    return Ellipsoid(centre, Vec3(radius), std::move(paint));
}

Part& ModelBuilder::Ellipsoid(Vec3 centre, Vec3 radii, Paint paint) {
    return Append(Shape::Sphere, centre, radii * 2.0f, std::move(paint));
}

Part& ModelBuilder::Dome(Vec3 base, Vec3 radii, Paint paint) {
    return Append(Shape::Dome, base, radii * 2.0f, std::move(paint));
}

Part& ModelBuilder::Cylinder(Vec3 centre, float radius, float height, Paint paint) {
    return Append(Shape::Cylinder, centre, {radius * 2, height, radius * 2}, std::move(paint)).Bevel(kDefaultBevel);
}

Part& ModelBuilder::Cone(Vec3 centre, float radius, float height, Paint paint) {
    return Cylinder(centre, radius, height, std::move(paint)).Taper(0.0f);
}

Part& ModelBuilder::Rod(Vec3 from, Vec3 to, float radius, Paint paint) {
    Part& rod = Cylinder((from + to) * 0.5f, radius, glm::distance(from, to), std::move(paint)).Bevel(0.0f);
    rod.rotation = Along(to - from);
    return rod;
}

Part& ModelBuilder::Capsule(Vec3 from, Vec3 to, float radius, Paint paint) {
    const Vec3 size = Vec3(0, glm::distance(from, to), 0) + radius * 2;
    Part& capsule = Append(Shape::Capsule, (from + to) * 0.5f, size, std::move(paint));
    capsule.rotation = Along(to - from);
    capsule.bevel = radius;
    return capsule;
}

Part& ModelBuilder::Torus(Vec3 centre, float radius, float tubeRadius, Paint paint) {
    Part& torus = Append(Shape::Torus, centre, (Vec3(radius, 0, radius) + tubeRadius) * 2.0f, std::move(paint));
    torus.bevel = tubeRadius;
    return torus;
}

Part& ModelBuilder::Prism(Vec3 centre, Vec3 size, Paint paint) {
    return Append(Shape::Prism, centre, size, std::move(paint));
}

Part& ModelBuilder::Star(Vec3 centre, float radius, float thickness, Paint paint) {
    return Append(Shape::Star, centre, {radius * 2, radius * 2, thickness}, std::move(paint));
}

Part& ModelBuilder::Quad(Vec3 centre, Vec2 size, Paint paint) {
    return Append(Shape::Quad, centre, {size.x, 0, size.y}, std::move(paint)).NoShadow();
}

Part& ModelBuilder::Disc(Vec3 centre, float radius, Paint paint) {
    return Append(Shape::Disc, centre, {radius * 2, 0, radius * 2}, std::move(paint)).NoShadow();
}

Part& ModelBuilder::Shade(Vec3 centre, Vec2 size, float softness, float strength) {
    const Vec2 outer = size + softness * 2;
    Part& shade = Append(Shape::Shade, centre, {outer.x, 0, outer.y}, Color::White().WithAlpha(strength)).NoShadow();
    // The fade starts a little inside the footprint, so that no hard rim shows under things with legs.
    shade.bevel = softness * 1.5f;
    return shade;
}

void ModelBuilder::Add(const Model& model, Vec3 position, float yaw, float scale) {
    Add(model, position, Vec3(0, yaw, 0), Vec3(scale));
}

void ModelBuilder::Add(const Model& model, Vec3 position, Vec3 angles, Vec3 scale) {
    // The copy shares the model's data, so the caller's own may go away before `Build`.
    nested.push_back({model, Compose(position, Euler(angles), scale)});
}

Model ModelBuilder::Build() const {
    static std::atomic<std::uint64_t> built = 0;
    auto data = std::make_shared<Model::Data>();
    for (const Part& part : parts) data->parts.push_back(Place(part));
    for (const Nested& inner : nested) {
        for (const PlacedPart& part : inner.model.Parts()) data->parts.push_back(Moved(part, inner.transform));
    }
    data->parts.shrink_to_fit();
    data->bounds = Enclose(data->parts, false);
    data->drawnBounds = Enclose(data->parts, true);
    // Counts from 1, since 0 stands for a default-made model; building the same parts twice gives
    // two ids.
    data->id = ++built;
    Model model;
    model.data = std::move(data);
    return model;
}

}  // namespace engine
