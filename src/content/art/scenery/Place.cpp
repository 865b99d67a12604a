/*
 * Turns models into scene objects. `Place` makes the child that the other functions build on;
 * `PlaceSolid` adds a blocking box, `PlaceWall` goes through `PlaceSolid`, and `PlaceGround` adds
 * a walkable area instead.
 */
#include "content/art/scenery/Place.h"

#include "engine/navigation/WalkableArea.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/PlacedPart.h"

namespace content {
using engine::Object;

namespace {

/// Characters pass under parts that begin higher than this.
constexpr float kClearance = 0.6f;
// Solids get this height whatever the model's own.
constexpr float kSolidHeight = 1.5f;

/// The box round the low parts, or round everything if the model has none.
engine::Extent Footprint(const Model& model) {
    const engine::Extent whole = model.Bounds();
    // The box starts inside out so that the first counted part sets it. If none counts, min.x
    // stays above max.x and the whole bounds are used.
    Vec3 min = whole.Max();
    Vec3 max = whole.Min();
    for (const engine::PlacedPart& part : model.Parts()) {
        const engine::Extent bounds = part.Bounds(engine::Mat4(1));
        if (part.shape == engine::Shape::Shade || bounds.Min().y > kClearance) continue;
        min = glm::min(min, bounds.Min());
        max = glm::max(max, bounds.Max());
    }
    return min.x > max.x ? whole : engine::Extent{(min + max) / 2.0f, (max - min) / 2.0f};
}

}  // namespace

Object& Place(Object& parent, Model model, Vec3 position, float yaw) {
    return parent.AddChild("Scenery", position, yaw).Add<engine::ModelRenderer>(std::move(model)).Self();
}

Object& PlaceSolid(Object& parent, Model model, Vec3 position, float yaw) {
    // Measure first: the next line moves `model` away.
    const engine::Extent footprint = Footprint(model);
    Object& object = Place(parent, std::move(model), position, yaw);
    engine::AddSolid(object, {2 * footprint.half.x, kSolidHeight, 2 * footprint.half.z},
                     engine::Flat(footprint.centre));
    return object;
}

Object& PlaceWall(Object& parent, Vec2 from, Vec2 to, Paint paint, float height) {
    const Vec2 run = to - from;
    const Vec2 middle = (from + to) / 2.0f;
    // A wall runs along its own x, and a positive yaw turns x towards -z, hence the minus: a run
    // of (0, 1) gives -90 degrees.
    const float yaw = glm::degrees(std::atan2(-run.y, run.x));
    return PlaceSolid(parent, building::Wall(glm::length(run), std::move(paint), height), {middle.x, 0, middle.y}, yaw);
}

Object& PlaceGround(Object& parent, Model model, Vec3 position) {
    const engine::Extent bounds = model.Bounds();
    Object& ground = Place(parent, std::move(model), position);
    engine::AddWalkable(ground, {2 * bounds.half.x, 2 * bounds.half.z}, engine::Flat(bounds.centre));
    return ground;
}

}  // namespace content
