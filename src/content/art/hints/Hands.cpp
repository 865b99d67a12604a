/*
 * Builds looping hints from a drawn hand, a shape that marks the gesture and an animation.
 * `AddFinger` puts the fingertip at its element's origin, so the callers place and move the finger
 * by the point that touches. Each function returns the group that holds the whole hint.
 */
#include "content/art/hints/Hands.h"

#include <cmath>

#include "content/art/widgets/Widgets.h"

namespace content::hints {
namespace {

using namespace widgets;

/// A hand whose fingertip is at the middle of the returned element.
Object& AddFinger(Object& parent, Vec2 position = {}) {
    // The icon's offset belongs to this drawing at 170 by 170; another size needs another offset,
    // or the fingertip leaves the origin.
    Object& finger = AddGroup(parent, "Finger", At(position.x, position.y));
    AddIcon(finger, At(14, -74, 170, 170), icons::Hand());
    return finger;
}

/// Leads its element along a figure of eight.
class FigureOfEight : public engine::Component {
    void OnUpdate() override {
        angle += engine::Time::Delta() * 2.6f;
        // The height runs at twice the rate of the width, which crosses the path at the middle. A
        // full turn takes 2 * pi / 2.6, about 2.4 seconds.
        Self().Require<Rect>().SetAnchoredPosition({std::sin(angle) * 95, std::sin(2 * angle) * 45});
    }

    float angle = 0;
};

}  // namespace

Object& AddDraggingHand(Object& parent, std::string name, const Place& place, Vec2 stroke) {
    Object& hint = AddGroup(parent, std::move(name), place);
    AddImage(hint, "Trail", {}, Sprite::Round(Color::White().WithAlpha(0.6f)))
        .Area()
        .Span(-stroke / 2.0f, stroke / 2.0f, 36);
    // Starting half a stroke back centres the movement: a stroke of (300, 0) runs from -150 to
    // 150, along the trail.
    Bob(AddFinger(hint, -stroke / 2.0f), stroke, 1.8f);
    return hint;
}

Object& AddSteeringHand(Object& parent, std::string name, const Place& place) {
    Object& hint = AddGroup(parent, std::move(name), place);
    AddImage(hint, "Base", Sized(250, 250), Sprite::Round(kInk.WithAlpha(0.35f)).Bordered(8, Color::White()));
    Object& knob = AddImage(hint, "Knob", Sized(104, 104), Sprite::Round().Bordered(6, kInk)).Self();
    knob.Add<FigureOfEight>();
    // As a child of the knob, the finger rides along without an animation of its own.
    AddFinger(knob);
    Pulse(AddLabel(hint, At(0, 180), "Drag to move", 62).Self(), 1.06f, 1.2f);
    return hint;
}

Object& AddTappingHand(Object& parent, std::string name, const Place& place) {
    Object& hint = AddGroup(parent, std::move(name), place);
    Pulse(AddImage(hint, "Ring", Sized(168, 168), Sprite::Ring(10, kHighlight)).Self(), 1.08f, 0.8f);
    Bob(AddFinger(hint, {20, -30}), {14, -34}, 0.8f);
    return hint;
}

}  // namespace content::hints
