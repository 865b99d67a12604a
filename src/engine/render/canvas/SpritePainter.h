#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/canvas/Atlas.h"
#include "engine/render/canvas/Fonts.h"
#include "engine/render/canvas/QuadBatch.h"
#include "engine/render/canvas/Typesetter.h"

namespace engine {

/// Draws a model into a square, premultiplied picture, and leaves the framebuffer and viewport as it found them.
using DrawThumbnail = std::function<Bitmap(const Model& model, float yaw, float pitch, int side)>;

/// Turns sprites and set text into quads. Their pictures enter the atlas when first painted; a full atlas is emptied.
class SpritePainter {
public:
    explicit SpritePainter(DrawThumbnail drawThumbnail);

    /// Paints into a rectangle of `size` around the pen's origin.
    void Paint(const Pen& pen, const Sprite& sprite, Vec2 size);
    /// `color` is that of the letters; outlines and inline sprites take only its alpha.
    void Paint(const Pen& pen, const TextLayout& layout, const TextStyle& style, Color color);
    TextLayout Set(std::string_view text, const TextStyle& style, Vec2 box);

    QuadBatch& Batch() { return batch; }

private:
    struct Entry {
        Atlas::Cell cell;
        /// For a glyph: its centre from the pen, in texels.
        Vec2 centre{0.0f, 0.0f};
    };

    void PaintBox(const Pen& pen, const SpriteData& box, Vec2 size);
    void PaintFigure(const Pen& pen, const SpriteData& figure, float side);
    void PaintPicture(const Pen& pen, const SpriteData& picture, float side);
    void PaintLive(const Pen& pen, const SpriteData& live, Vec2 size);
    void PaintGlyphs(const Pen& pen, const TextLayout& layout, Color color, float growth);

    Entry Glyph(char32_t character);
    Entry Picture(const SpriteData& sprite);
    Pixels Draw(const SpriteData& sprite);
    Entry Store(std::uint64_t key, const Pixels& pixels, Vec2 centre);

    DrawThumbnail drawThumbnail;
    Fonts fonts;
    Atlas atlas;
    QuadBatch batch;
    /// By a sprite's picture key, or by character.
    std::unordered_map<std::uint64_t, Entry> entries;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
