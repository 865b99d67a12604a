/*
 * Gives floor marks an outline and a trigger derived from it, so that the two agree. The outline
 * records a centre with either a radius or half sides, and the trigger is that shape grown by
 * kMarkGrowth and extended by kStepInFront toward the camera. AddTriggerOver instead starts from
 * an outline made beforehand, such as one from AddRoundOutline, and joins its area with another
 * rectangle in a single box.
 */
#include "content/scenes/shared/Marks.h"

#include <algorithm>

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

/// No trigger shrinks to nothing, however small its mark.
constexpr float kLeastHalf = 0.05f;

/// The direction toward the camera in the object's space, on its floor.
Vec2 TowardCamera(const engine::Object& object) {
    const Vec3 at = object.Position();
    // Subtracting two converted points cancels the object's position and leaves only its turn and
    // scale. Normalizing then removes the scale, so that the step in front is measured in the
    // object's own units.
    const Vec3 local = object.ToLocal(at + engine::Vec3(0, 0, 1)) - object.ToLocal(at);
    const Vec2 flat(local.x, local.z);
    return glm::length(flat) > 0 ? glm::normalize(flat) : Vec2(0, 1);
}

// Sets the centre alone. The caller must add a radius or half sides, and AddTriggerOver takes any
// radius above zero to mean a round mark.
foundation::MarkOutline& AddOutline(engine::Object& object, Vec3 centre) {
    auto& outline = object.Add<foundation::MarkOutline>();
    outline.centre = centre;
    return outline;
}

}  // namespace

foundation::MarkOutline& AddRoundOutline(engine::Object& object, float radius, Vec3 centre) {
    foundation::MarkOutline& outline = AddOutline(object, centre);
    outline.radius = radius;
    return outline;
}

engine::Collider& AddTriggerOver(engine::Object& object, const foundation::MarkOutline& mark,
                                 engine::FloorRect alsoOver) {
    const Vec3 middle = object.ToLocal(mark.Middle());
    const Vec2 half = mark.radius > 0 ? Vec2(mark.radius) : mark.halfSides;
    // The growth is negative when the avatar's radius exceeds the reach of its feet, so a tiny
    // mark could otherwise end up with no size or less.
    const Vec2 reach = glm::max(half + kMarkGrowth, Vec2(kLeastHalf));
    engine::FloorRect answers{Vec2(middle.x, middle.z) - reach, Vec2(middle.x, middle.z) + reach};
    // Here the camera's side is simply +z, without TowardCamera, because the object must stand
    // square to the world.
    answers.max.y += kStepInFront;
    const Vec2 from = glm::min(answers.min, alsoOver.min);
    const Vec2 to = glm::max(answers.max, alsoOver.max);
    const Vec2 centre = (from + to) / 2.0f;
    return engine::AddTrigger(object, {to.x - from.x, 1, to.y - from.y}, {centre.x, 0, centre.y});
}

engine::Collider& AddRoundMark(engine::Object& object, float radius, Vec3 centre, float height) {
    AddOutline(object, centre).radius = radius;
    // A round trigger can't reach further on one side, so half the step widens it and half moves it.
    const Vec2 toward = TowardCamera(object) * (kStepInFront / 2);
    // With a step of 0.3, the radius gains 0.15 and the centre moves 0.15: the near edge goes out
    // by 0.3 and the far edge stays put.
    return engine::AddRoundTrigger(object, std::max(radius + kMarkGrowth + kStepInFront / 2, kLeastHalf), height,
                                   centre + Vec3(toward.x, 0, toward.y));
}

engine::Collider& AddSquareMark(engine::Object& object, Vec2 halfSides, Vec3 centre, float height) {
    AddOutline(object, centre).halfSides = halfSides;
    const Vec2 toward = TowardCamera(object);
    // The absolute value keeps the size growing whichever way the object faces. For a direction of
    // (0.6, -0.8) the box gains 0.18 by 0.24 and moves by (0.09, -0.12), so its far sides stay
    // where they were.
    const Vec2 size = 2.0f * glm::max(halfSides + kMarkGrowth, Vec2(kLeastHalf)) + glm::abs(toward) * kStepInFront;
    const Vec2 shift = toward * (kStepInFront / 2);
    return engine::AddTrigger(object, {size.x, height, size.y}, centre + Vec3(shift.x, 0, shift.y));
}

}  // namespace content
