#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/canvas/Pixels.h"

namespace engine {

/// The interface font and the colour emoji font. Constructing it throws, naming the package, if one is missing.
class Fonts {
public:
    /// Pixels to the em in the pictures of glyphs.
    static constexpr int kEm = 64;

    /// A character's picture, and where its centre lies from the pen on the baseline, in pixels with y up.
    struct Glyph {
        Pixels picture;
        Vec2 centre{0.0f, 0.0f};
    };

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// How far the character moves the pen, in ems; 0 if the font lacks it.
    float Advance(char32_t character) const;
    Glyph DrawGlyph(char32_t character) const;
    /// Empty if the font lacks the emoji.
    Pixels DrawEmoji(const std::string& emoji) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace engine
