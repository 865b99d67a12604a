#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextStyle.h"

namespace engine {

/// A text set into a rectangle. Positions are canvas units from the rectangle's centre.
struct TextLayout {
    /// A character of the font with its pen position on the baseline, or a sprite with its centre.
    struct Item {
        char32_t character = 0;
        Sprite sprite;
        Vec2 position{0.0f, 0.0f};
    };

    std::vector<Item> items;
    /// The size after shrinking to fit.
    float size = 0.0f;
    /// The side of inline sprites.
    float spriteSide = 0.0f;
    /// Where a caret after the last character has its centre.
    Vec2 end{0.0f, 0.0f};
    /// The rectangle that it was set for.
    Vec2 box{0.0f, 0.0f};
};

/// How far a character moves the pen, in ems; 0 if the font lacks it.
using AdvanceOf = std::function<float(char32_t)>;

/// Breaks `text` into lines, shrinks it until it fits `box` and aligns it. A side of 0 sets no limit.
TextLayout Typeset(std::string_view text, const TextStyle& style, Vec2 box, const AdvanceOf& advanceOf);

}  // namespace engine
