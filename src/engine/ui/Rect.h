#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Place.h"

namespace engine {

/// Makes its object an element of a canvas: a rectangle that follows its parent's. Later siblings are drawn on top.
///
/// The object's own pose is the element's, so it can be moved, scaled and turned (about z) like any other. On the
/// screen, world positions are canvas units from the middle of the window.
class Rect final : public Component {
public:
    /// Fades the element and all inside it. At 0 they don't take the pointer either.
    float alpha = 1;
    /// Draws the element and all inside it without colour.
    bool greyed = false;
    /// A mask: nothing inside it is seen or hit beyond this rectangle. On the screen only, and never turned.
    bool clips = false;
    /// Whether a press here belongs to the interface. Buttons, fields and scroll views set it themselves.
    bool blocksPointer = false;
    /// Scales the picture alone, so that a pressed button neither slips from under the finger nor fights a tween.
    Vec2 squash{1, 1};

    /// Makes an existing object an element, as a template does with its root; or places it anew if it is one.
    static Rect& On(Object& object, const Place& place);

    void SetPlace(const Place& value);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value);
    Vec2 Pivot() const { return place.pivot; }
    bool CoversWindow() const { return place.coversWindow; }
    /// Lays the element along the line between two anchored positions: with a round sprite, it draws that line.
    void Span(Vec2 from, Vec2 to, float thickness);

    /// The middle of the rectangle in the object's own space.
    Vec2 LocalCentre() const { return (0.5f - place.pivot) * Size(); }
    /// These two speak of world positions, which on the screen are canvas points.
    Vec2 Centre() const;
    bool Contains(Vec2 point) const;

private:
    void OnEnable() override { DisturbParentLayout(); }
    void OnDisable() override { DisturbParentLayout(); }

    /// A rectangle as its children see it.
    struct Frame {
        Vec2 size;
        Vec2 pivot;
    };
    Frame ParentFrame() const;
    Vec2 AnchorIn(const Frame& parent) const;
    Vec2 SizeIn(const Frame& parent) const { return place.size + (place.anchorMax - place.anchorMin) * parent.size; }
    void CarryChildren(const Frame& before, const Frame& after);
    void DisturbParentLayout();

    /// Its position is unused: that is kept by the object.
    Place place;
};

/// A new, empty element.
Rect& AddRect(Object& parent, std::string name, const Place& place = place::Stretch());

}  // namespace engine
