/*
 * Breaks sprites and set text down into quads for the batch. Stacks and icons call Paint again for
 * their parts; boxes need no picture, live textures bring their own, and the other kinds look
 * theirs up by key and draw it into the atlas on first use. Quads wait in the batch, so their
 * cells must keep their content until it is flushed, which Store sees to when the atlas is full.
 * The caller begins and flushes the batch through Batch.
 */
#include "engine/render/canvas/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/render/canvas/DistanceField.h"
#include "engine/ui/SpriteData.h"

namespace engine {
namespace {

using Kind = SpriteData::Kind;

// Texels to the side of each kind of sprite.
constexpr int kFigureSide = 100;
constexpr int kEmojiSide = 128;
constexpr int kThumbnailSide = 256;

/// Outlines sit this share of their width lower than the letters, which then look raised.
constexpr float kOutlineDrop = 0.3f;

// The quad takes its size from the cell, so a cropped picture or one with a margin keeps its
// scale: an emoji at side 64 has 64 / 128 = 0.5 units to the texel, and a cell 140 texels wide
// gets a half width of 35.
Quad Textured(Quad::Source source, Atlas::Cell cell, float unitsPerTexel, Color top, Color bottom) {
    return {.source = source, .half = cell.size * unitsPerTexel / 2.0f, .top = top, .bottom = bottom, .cell = cell};
}

}  // namespace

// Members are initialised in the order of their declaration, so the atlas has to stay declared
// before the batch that takes its texture.
SpritePainter::SpritePainter(DrawThumbnail drawThumbnail)
    : drawThumbnail(std::move(drawThumbnail)), batch(atlas.Texture()) {}

void SpritePainter::Paint(const Pen& pen, const Sprite& sprite, Vec2 size) {
    if (!sprite) return;
    const SpriteData& data = sprite.Data();
    const float side = std::min(size.x, size.y);
    switch (data.kind) {
        case Kind::Box: return PaintBox(pen, data, size);
        case Kind::Polygon:
        case Kind::Strokes:
        case Kind::Letter: return PaintFigure(pen, data, side);
        case Kind::Emoji:
        case Kind::Thumbnail: return PaintPicture(pen, data, side);
        case Kind::Live: return PaintLive(pen, data, size);
        case Kind::Stack:
            // Later layers cover earlier ones. Uneven insets shift the centre: a left inset of 10
            // alone turns a width of 100 into 90 and moves the layer 5 to the right.
            for (const auto& [layer, in] : data.layers) {
                Paint(pen.Moved(Vec2(in.left - in.right, in.bottom - in.top) / 2.0f), layer,
                      size - Vec2(in.left + in.right, in.top + in.bottom));
            }
            return;
        case Kind::Icon:
            // Pieces are laid out as if the shorter side were 100: at a side of 50 the scale is
            // 0.5, and a piece 40 wide becomes 20.
            const Pen scaled = pen.Moved({0.0f, 0.0f}, side / 100.0f);
            for (const SpritePiece& piece : data.pieces) {
                const float angle = glm::radians(piece.degrees);
                Paint(scaled.Turned(piece.centre, {std::cos(angle), std::sin(angle)}), piece.sprite, piece.size);
            }
            return;
    }
}

void SpritePainter::PaintBox(const Pen& pen, const SpriteData& box, Vec2 size) {
    if (box.shadowColor.a > 0.0f) {
        batch.Add(pen.Moved({0.0f, -box.shadowDrop}), {.half = size / 2.0f,
                                                       .top = box.shadowColor,
                                                       .bottom = box.shadowColor,
                                                       .radius = box.radius + box.shadowBlur / 2.0f,
                                                       .blur = box.shadowBlur});
    }
    batch.Add(pen, {.half = size / 2.0f,
                    .top = box.top,
                    .bottom = box.bottom,
                    .radius = box.radius,
                    .border = box.border,
                    .borderColor = box.borderColor,
                    .blur = box.blur});
}

void SpritePainter::PaintFigure(const Pen& pen, const SpriteData& figure, float side) {
    const bool isLetter = figure.kind == Kind::Letter;
    const float texels = isLetter ? Fonts::kEm : kFigureSide;
    const Entry entry = isLetter ? Glyph(figure.letter) : Picture(figure);
    Quad quad = Textured(Quad::Source::Field, entry.cell, side / texels, figure.top, figure.bottom);
    // The shape grows by the border and the shader paints that same width in the border colour, so
    // the fill keeps its outline. The border is in hundredths of the side: 5 on a letter makes 5 *
    // 64 / 100 = 3.2 texels. It has to stay below the field's reach of 14 texels.
    quad.radius = quad.border = figure.border * texels / 100.0f;
    quad.borderColor = figure.borderColor;
    batch.Add(pen, quad);
}

void SpritePainter::PaintPicture(const Pen& pen, const SpriteData& picture, float side) {
    const float texels = picture.kind == Kind::Emoji ? kEmojiSide : kThumbnailSide;
    batch.Add(pen, Textured(Quad::Source::Picture, Picture(picture).cell, side / texels, picture.top, picture.bottom));
}

void SpritePainter::PaintLive(const Pen& pen, const SpriteData& live, Vec2 size) {
    if (live.texture->handle == 0) return;
    const Vec2 texels(live.texture->width, live.texture->height);
    // Row 0 of a rendered texture is its bottom, so the cell starts at the far end and has a
    // negative height. It spans the whole atlas side because the shader divides by that, which
    // gives coordinates from 0 to 1.
    const Atlas::Cell upsideDown{Vec2(0, Atlas::kSide), Vec2(Atlas::kSide, -Atlas::kSide)};
    Quad quad = Textured(Quad::Source::Picture, upsideDown, 1.0f, live.top, live.bottom);
    // Replaces the half size taken from the cell, whose negative height would make Add drop the
    // quad. 400 by 200 texels in a box of 100 by 100 are scaled by 0.25.
    quad.half = texels * std::min(size.x / texels.x, size.y / texels.y) / 2.0f;
    batch.AddFrom(live.texture->handle, pen, quad);
}

TextLayout SpritePainter::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    return Typeset(text, style, box, [this](char32_t character) {
        const auto [known, isNew] = advances.try_emplace(character);
        if (isNew) known->second = fonts.Advance(character);
        return known->second;
    });
}

void SpritePainter::Paint(const Pen& pen, const TextLayout& layout, const TextStyle& style, Color color) {
    Pen faded = pen;
    faded.tint.a *= color.a;
    // All outlines come first, or each would cover the edge of the letter before it.
    if (style.outlineWidth > 0.0f) {
        PaintGlyphs(faded.Moved({0.0f, -style.outlineWidth * layout.size * kOutlineDrop}), layout, style.outlineColor,
                    style.outlineWidth);
    }
    // The alpha already sits in the tint; left in the colour too, 0.5 would paint as 0.25.
    PaintGlyphs(faded, layout, color.WithAlpha(1.0f), 0.0f);
    for (const TextLayout::Item& item : layout.items) {
        if (item.sprite) Paint(faded.Moved(item.position), item.sprite, Vec2(layout.spriteSide));
    }
}

void SpritePainter::PaintGlyphs(const Pen& pen, const TextLayout& layout, Color color, float growth) {
    const float unitsPerTexel = layout.size / Fonts::kEm;
    for (const TextLayout::Item& item : layout.items) {
        if (item.sprite) continue;
        const Entry glyph = Glyph(item.character);
        Quad quad = Textured(Quad::Source::Field, glyph.cell, unitsPerTexel, color, color);
        quad.radius = growth * Fonts::kEm;
        batch.Add(pen.Moved(item.position + glyph.centre * unitsPerTexel), quad);
    }
}

// Characters and picture keys share one map, so a picture key must not equal a character's code.
// The entry is returned by value because a later Store may clear the map.
SpritePainter::Entry SpritePainter::Glyph(char32_t character) {
    if (const auto known = entries.find(character); known != entries.end()) return known->second;
    const Fonts::Glyph glyph = fonts.DrawGlyph(character);
    return Store(character, distance_field::FromCoverage(glyph.picture), glyph.centre);
}

SpritePainter::Entry SpritePainter::Picture(const SpriteData& sprite) {
    if (const auto known = entries.find(sprite.pictureKey); known != entries.end()) return known->second;
    return Store(sprite.pictureKey, Draw(sprite), {0.0f, 0.0f});
}

Pixels SpritePainter::Draw(const SpriteData& sprite) {
    if (sprite.kind == Kind::Thumbnail) {
        Pixels pixels(kThumbnailSide, kThumbnailSide);
        pixels.rgba = drawThumbnail(sprite.model, sprite.yaw, sprite.pitch, kThumbnailSide).rgba;
        // Cropping centres the model on the pen's origin, wherever it lay in the square.
        return pixels.Cropped(pixels.Ink());
    }
    if (sprite.kind == Kind::Emoji) {
        Pixels emoji = fonts.DrawEmoji(sprite.emoji);
        if (sprite.border <= 0.0f) return emoji;
        return distance_field::Outlined(emoji, sprite.border * kEmojiSide / 100.0f, sprite.borderColor);
    }
    return distance_field::FromPaths(sprite.paths, sprite.kind == Kind::Polygon, sprite.radius, kFigureSide);
}

SpritePainter::Entry SpritePainter::Store(std::uint64_t key, const Pixels& pixels, Vec2 centre) {
    std::optional<Atlas::Cell> cell = atlas.Add(pixels);
    // Waiting quads still refer to the old texels, so they are drawn before the atlas is emptied,
    // and the entries go along with their cells. A picture that does not fit the empty atlas
    // either is stored with a default cell, so it is not drawn anew at the next use.
    if (!cell) {
        batch.Flush();
        atlas.Clear();
        entries.clear();
        cell = atlas.Add(pixels);
    }
    return entries[key] = {cell.value_or(Atlas::Cell{}), centre};
}

}  // namespace engine
