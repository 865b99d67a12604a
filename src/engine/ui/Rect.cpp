/*
 * Keeps each rectangle's place in its parent while the position itself lives in the object's local
 * pose. An anchored position is the local one less the anchor point in the parent's frame. So
 * whenever a size or pivot changes, CarryChildren shifts the children by as much as their anchor
 * points moved, down the tree, and layouts that depend on the change are disturbed.
 */
#include "engine/ui/Rect.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

Rect& AddRect(Object& parent, std::string name, const Place& place) {
    return Rect::On(parent.AddChild(std::move(name)), place);
}

Rect& Rect::On(Object& object, const Place& place) {
    Rect* rect = object.Get<Rect>();
    if (!rect) rect = &object.Add<Rect>();
    rect->SetPlace(place);
    return *rect;
}

void Rect::SetPlace(const Place& value) {
    // Taken before `place` changes, since CarryChildren needs the old frame to tell how far the
    // anchors move.
    const Frame before{Size(), place.pivot};
    place = value;
    if (place.coversWindow) place.size = Canvas::WindowSize();
    SetAnchoredPosition(value.position);
    CarryChildren(before, {Size(), place.pivot});
    DisturbParentLayout();
}

Vec2 Rect::AnchoredPosition() const { return Vec2(Self().LocalPosition()) - AnchorIn(ParentFrame()); }

void Rect::SetAnchoredPosition(Vec2 value) {
    Self().SetLocalPosition(Vec3(AnchorIn(ParentFrame()) + value, Self().LocalPosition().z));
}

Vec2 Rect::Size() const { return place.anchorMin == place.anchorMax ? place.size : SizeIn(ParentFrame()); }

void Rect::SetSize(Vec2 value) {
    const Vec2 before = Size();
    if (value == before) return;
    // Undoes SizeIn: an element stretched across a parent 400 wide stores -40 to become 360 wide.
    place.size = value - (place.anchorMax - place.anchorMin) * ParentFrame().size;
    CarryChildren({before, place.pivot}, {value, place.pivot});
    DisturbParentLayout();
}

void Rect::Span(Vec2 from, Vec2 to, float thickness) {
    const Vec2 along = to - from;
    // The extra thickness puts the centres of round ends on the two points: (0, 0) to (30, 40) at
    // thickness 10 gives a length of 60.
    SetPlace({(from + to) / 2.0f, {glm::length(along) + thickness, thickness}, place.anchorMin, place.anchorMin});
    Self().SetLocalEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))});
}

Vec2 Rect::Centre() const { return Self().ToWorld(Vec3(LocalCentre(), 0)); }

bool Rect::Contains(Vec2 point) const {
    const glm::mat2 axes(Self().LocalToWorld());
    // An element scaled to nothing has no inverse and contains no point.
    if (std::abs(glm::determinant(axes)) < 1e-8f) return false;
    const Vec2 offset = glm::inverse(axes) * (point - Centre());
    return glm::all(glm::lessThanEqual(glm::abs(offset), Size() / 2.0f));
}

Rect::Frame Rect::ParentFrame() const {
    const Rect* parent = Self().Parent() ? Self().Parent()->Get<Rect>() : nullptr;
    return parent ? Frame{parent->Size(), parent->place.pivot} : Frame{};
}

Vec2 Rect::AnchorIn(const Frame& parent) const {
    // From the parent's pivot: in a centred 400 by 200 parent, the top left anchor is (-200, 100).
    return (glm::mix(place.anchorMin, place.anchorMax, place.pivot) - parent.pivot) * parent.size;
}

void Rect::CarryChildren(const Frame& before, const Frame& after) {
    if (before.size == after.size && before.pivot == after.pivot) return;
    for (Object* object : Self().Children()) {
        Rect* child = object->Get<Rect>();
        if (!child) continue;
        object->SetLocalPosition(object->LocalPosition() + Vec3(child->AnchorIn(after) - child->AnchorIn(before), 0));
        // Both sizes are worked out from the given frames, as Size() would already answer with the
        // new one. A child whose size stays the same ends the descent there.
        child->CarryChildren({child->SizeIn(before), child->place.pivot}, {child->SizeIn(after), child->place.pivot});
    }
    if (Layout* layout = Self().Get<Layout>()) layout->Disturb();
}

void Rect::DisturbParentLayout() {
    if (Layout* layout = Self().Parent() ? Self().Parent()->Get<Layout>() : nullptr) layout->Disturb();
}

}  // namespace engine
