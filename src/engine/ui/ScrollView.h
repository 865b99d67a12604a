#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A window onto a larger `content` element, which is dragged, flung and wheeled. The content hangs from the view's
/// top (or left) edge, so its anchored position is how far it is scrolled, and may be tweened.
class ScrollView final : public PointerHandler {
public:
    Ref<Rect> content;
    Axis axis = Axis::Vertical;

    /// From 0 at the start of the content to `Range()` at its end.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    /// The offset at which an element inside the content is as near the middle of the view as it can be.
    float OffsetOf(const Rect& element) const;
    bool IsMoving() const { return speed != 0 || Overshoot() != 0; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { speed = 0; }
    void OnPress(Vec2 /*point*/) override { speed = 0; }
    void OnRelease() override { dragged = false; }
    bool TakesDrag(Vec2 distance) const override;
    void OnDrag(Vec2 movement) override;
    bool OnWheel(float notches) override;

    /// The part of a movement on the canvas that raises the offset.
    float Along(Vec2 movement) const { return axis == Axis::Vertical ? movement.y : -movement.x; }
    void MoveBy(float distance);
    float Overshoot() const;

    bool dragged = false;
    /// In units a step.
    float speed = 0;
};

/// A new scroll view with an empty "Content". Give that a Layout that fits it along the axis, or a size.
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, Axis axis = Axis::Vertical);

}  // namespace engine
