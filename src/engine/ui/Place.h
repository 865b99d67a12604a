#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Where an interface element lies in its parent's rectangle. Lengths are canvas units with y up; anchors and the
/// pivot are shares of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
struct Place {
    /// Of the pivot, from the anchor.
    Vec2 position{0, 0};
    /// Added to what the anchors span.
    Vec2 size{0, 0};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point that the element is placed by, and scales and turns about.
    Vec2 pivot{0.5f, 0.5f};
    bool coversWindow = false;

    Place Pivot(float x, float y) const {
        Place place = *this;
        place.pivot = {x, y};
        return place;
    }
    /// With this size if none was given.
    Place OrSized(float width, float height) const {
        Place place = *this;
        if (size == Vec2(0) && anchorMin == anchorMax) place.size = {width, height};
        return place;
    }
};

/// Each puts an element's centre at (x, y) from the named point of its parent: `TopLeft(120, -90, 160, 160)`. Widgets
/// have a usual size, which they take when none is given.
namespace place {

inline Place Anchored(Vec2 anchor, float x, float y, float w, float h) { return {{x, y}, {w, h}, anchor, anchor}; }

inline Place At(float x, float y, float w = 0, float h = 0) { return Anchored({0.5f, 0.5f}, x, y, w, h); }
inline Place Top(float x, float y, float w = 0, float h = 0) { return Anchored({0.5f, 1}, x, y, w, h); }
inline Place Bottom(float x, float y, float w = 0, float h = 0) { return Anchored({0.5f, 0}, x, y, w, h); }
inline Place Left(float x, float y, float w = 0, float h = 0) { return Anchored({0, 0.5f}, x, y, w, h); }
inline Place Right(float x, float y, float w = 0, float h = 0) { return Anchored({1, 0.5f}, x, y, w, h); }
inline Place TopLeft(float x, float y, float w = 0, float h = 0) { return Anchored({0, 1}, x, y, w, h); }
inline Place TopRight(float x, float y, float w = 0, float h = 0) { return Anchored({1, 1}, x, y, w, h); }
inline Place BottomLeft(float x, float y, float w = 0, float h = 0) { return Anchored({0, 0}, x, y, w, h); }
inline Place BottomRight(float x, float y, float w = 0, float h = 0) { return Anchored({1, 0}, x, y, w, h); }

/// In the middle, or wherever a Layout puts it.
inline Place Sized(float w, float h) { return At(0, 0, w, h); }

/// All of the parent but these margins.
inline Place Stretch(float left, float top, float right, float bottom) {
    return {{(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, {0, 0}, {1, 1}};
}
inline Place Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }

/// The whole window, which may be wider than the canvas: for dimmers and backdrops, in a parent that is centred.
inline Place Window() { return {.coversWindow = true}; }

}  // namespace place
}  // namespace engine
