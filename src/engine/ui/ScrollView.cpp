/*
 * Scrolls by moving the content's local position along one axis, and reads the offset back from
 * its anchored position, so no second copy can disagree. Dragging and the wheel move it directly;
 * a drag also builds up the speed with which OnUpdate glides on after the release. Offsets may
 * leave the range for a while, and OnUpdate springs them back.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kWheelNotch = 140;
// Shares that are kept from one step to the next.
constexpr float kGlide = 0.94f;
constexpr float kGlidePastEnd = 0.6f;
constexpr float kSpring = 0.8f;
/// How much of a drag is followed past an end.
constexpr float kStretch = 0.35f;
constexpr float kAtRest = 0.3f;

}  // namespace

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, Axis axis) {
    const Place fromTop{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    const Place fromLeft{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
    Object& object = AddRect(parent, std::move(name), place).Self();
    ScrollView& view = object.Add<ScrollView>();
    view.axis = axis;
    view.content = AddRect(object, "Content", axis == Axis::Vertical ? fromTop : fromLeft);
    return view;
}

void ScrollView::OnCreate() {
    PointerHandler::OnCreate();
    Area().clips = true;
}

float ScrollView::Offset() const { return Along(content->AnchoredPosition()); }

// Doesn't clamp; callers that need the range kept must do so, as OnWheel does.
void ScrollView::SetOffset(float offset) {
    speed = 0;
    MoveBy(offset - Offset());
}

float ScrollView::Range() const {
    const Vec2 excess = glm::max(content->Size() - Area().Size(), 0.0f);
    return axis == Axis::Vertical ? excess.y : excess.x;
}

float ScrollView::OffsetOf(const Rect& element) const {
    // By local positions, which hold also while a popup is still scaled to nothing.
    Vec2 centre = element.LocalCentre();
    // Adds up positions only, so scale and turning between the element and the view are ignored.
    // The sum is the element's centre in the view's own space.
    for (const Object* at = &element.Self(); at && at != &Self(); at = at->Parent())
        centre += Vec2(at->LocalPosition());
    return std::clamp(Offset() + Along(Area().LocalCentre() - centre), 0.0f, Range());
}

float ScrollView::Overshoot() const {
    const float offset = Offset();
    const float overshoot = offset - std::clamp(offset, 0.0f, Range());
    // Rounding must not count as overshoot, or IsMoving might never turn false.
    return std::abs(overshoot) < 0.01f ? 0 : overshoot;
}

void ScrollView::MoveBy(float distance) {
    const Vec3 movement = axis == Axis::Vertical ? Vec3(0, distance, 0) : Vec3(-distance, 0, 0);
    content->Self().SetLocalPosition(content->Self().LocalPosition() + movement);
}

bool ScrollView::TakesDrag(Vec2 distance) const {
    // An exact diagonal goes to a vertical view; a horizontal one needs strictly more sideways
    // movement.
    return (std::abs(distance.y) >= std::abs(distance.x)) == (axis == Axis::Vertical);
}

void ScrollView::OnDrag(Vec2 movement) {
    // Holds OnUpdate still until OnRelease, so that glide and spring don't pull against the
    // finger.
    dragged = true;
    MoveBy(Along(movement) * (Overshoot() == 0 ? 1 : kStretch));
    // Smooths the fling over several movements: from rest, steady ones of 10 give 4, 6.4, then
    // 7.84.
    speed = Lerp(speed, Along(movement), 0.4f);
}

bool ScrollView::OnWheel(float notches) {
    SetOffset(std::clamp(Offset() - notches * kWheelNotch, 0.0f, Range()));
    return true;
}

void ScrollView::OnUpdate() {
    if (dragged || !IsMoving()) return;
    MoveBy(speed);
    const float overshoot = Overshoot();
    speed *= overshoot == 0 ? kGlide : kGlidePastEnd;
    if (std::abs(speed) < kAtRest) speed = 0;
    // Takes back a fifth of the overshoot each step, so 10 becomes 8, then 6.4, and the last bit
    // at once, which lets the motion end.
    MoveBy(-overshoot * (std::abs(overshoot) < kAtRest ? 1 : 1 - kSpring));
}

}  // namespace engine
