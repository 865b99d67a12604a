#pragma once

#include <string_view>

#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class Align { Left = -1, Centre = 0, Right = 1 };

/// How a Text is set. Its lines are centred from top to bottom, and shrink when they would not fit the rectangle.
struct TextStyle {
    /// The height of the em in canvas units.
    float size = 48.0f;
    Align align = Align::Centre;
    /// Whether lines also break at spaces.
    bool wraps = false;
    /// In ems, up to 0.17; 0 for none.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
    /// Gives the sprite that stands for "<name>" in the text, or an empty one. Without it the text is plain.
    Sprite (*icons)(std::string_view name) = nullptr;
};

}  // namespace engine
