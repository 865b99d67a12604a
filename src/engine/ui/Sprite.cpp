/*
 * Builds immutable sprite descriptions. Each factory fills a SpriteData and hands it to the
 * private constructor, which stamps the picture key and freezes it behind a shared pointer, so
 * copies of a sprite share one description. The modifiers such as Bordered copy that description,
 * change the copy and go through the same constructor, which works the key out anew.
 */
#include "engine/ui/Sprite.h"

#include <cmath>
#include <numbers>

#include "engine/ui/SpriteData.h"

namespace engine {
namespace {

using Kind = SpriteData::Kind;

/// Larger than any box, whose corners are limited to half its shorter side.
constexpr float kFullyRound = 1e6f;

SpriteData Describe(Kind kind, Color color = {}, float radius = 0.0f) {
    SpriteData data;
    data.kind = kind;
    data.top = data.bottom = color;
    data.radius = radius;
    return data;
}

/// FNV-1a over the bytes of plain values.
struct Hash {
    std::uint64_t value = 0xcbf29ce484222325;

    // Hashes raw memory, so pass only types without padding or pointers: padding bytes may differ
    // between equal values, and addresses say nothing about content.
    template <class... Values>
    void Add(const Values&... values) {
        (AddBytes(reinterpret_cast<const unsigned char*>(&values), sizeof values), ...);
    }
    void AddBytes(const unsigned char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) value = (value ^ bytes[i]) * 0x100000001b3;
    }
};

// Covers what shapes the picture and leaves out colours, blur and shadow. Layers, pieces and the
// live texture are left out too, so two stacks with different layers share a key; tell those apart
// by operator==. A new field that alters a figure's shape has to be added here, or different
// pictures would get the same key.
std::uint64_t PictureKey(const SpriteData& data) {
    Hash hash;
    hash.Add(data.kind, data.radius, data.letter, data.model.Id(), data.yaw, data.pitch);
    for (const auto& path : data.paths) {
        // The length marks where a path ends: without it, the same points split differently
        // between two paths would hash alike.
        hash.Add(path.size());
        for (const Vec2& point : path) hash.Add(point.x, point.y);
    }
    for (const char byte : data.emoji) hash.Add(byte);
    // Only an emoji's outline is part of its picture.
    if (data.kind == Kind::Emoji) hash.Add(data.border, data.borderColor.Packed());
    return hash.value;
}

}  // namespace

Sprite::Sprite(SpriteData description) {
    description.pictureKey = PictureKey(description);
    data = std::make_shared<const SpriteData>(std::move(description));
}

Sprite Sprite::Box(float cornerRadius, Color color) { return Sprite(Describe(Kind::Box, color, cornerRadius)); }

Sprite Sprite::Round(Color color) { return Box(kFullyRound, color); }

// The border lies inside the edge, so the ring keeps the outer size of the circle and only its
// clear middle shrinks as `thickness` grows.
Sprite Sprite::Ring(float thickness, Color color) { return Round(Color::Clear()).Bordered(thickness, color); }

Sprite Sprite::Stack(std::vector<SpriteLayer> layers) {
    SpriteData stack = Describe(Kind::Stack);
    stack.layers = std::move(layers);
    return Sprite(std::move(stack));
}

Sprite Sprite::Polygon(std::vector<Vec2> corners, float rounding, Color color) {
    SpriteData polygon = Describe(Kind::Polygon, color, rounding);
    polygon.paths.push_back(std::move(corners));
    return Sprite(std::move(polygon));
}

Sprite Sprite::Star(int points, float innerRadius, float rounding, Color color) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        // Corners alternate between the outer and inner radius, clockwise from the top. Polygon
        // grows the outline by `rounding`, so it is taken off first: with 5 points and a rounding
        // of 4, the outer corners lie at 46, 72 degrees apart, and the finished tips reach 50.
        corners.push_back(Vec2(std::sin(angle), std::cos(angle)) * ((i % 2 == 0 ? 50.0f : innerRadius) - rounding));
    }
    return Polygon(std::move(corners), rounding, color);
}

Sprite Sprite::Strokes(std::vector<std::vector<Vec2>> paths, float thickness, Color color) {
    // The radius extends to both sides of the path, hence half the thickness.
    SpriteData strokes = Describe(Kind::Strokes, color, thickness / 2.0f);
    strokes.paths = std::move(paths);
    return Sprite(std::move(strokes));
}

Sprite Sprite::Letter(char32_t character, Color color) {
    SpriteData letter = Describe(Kind::Letter, color);
    letter.letter = character;
    return Sprite(std::move(letter));
}

Sprite Sprite::Emoji(std::string_view emoji) {
    SpriteData picture = Describe(Kind::Emoji);
    picture.emoji = emoji;
    return Sprite(std::move(picture));
}

Sprite Sprite::Thumbnail(const Model& model, float yaw, float pitch) {
    SpriteData thumbnail = Describe(Kind::Thumbnail);
    thumbnail.model = model;
    thumbnail.yaw = yaw;
    thumbnail.pitch = pitch;
    return Sprite(std::move(thumbnail));
}

Sprite Sprite::Live(std::shared_ptr<const RenderTexture> texture) {
    // Without a texture the result is the empty sprite, which tests false.
    if (!texture) return {};
    SpriteData live = Describe(Kind::Live);
    live.texture = std::move(texture);
    return Sprite(std::move(live));
}

Sprite Sprite::Icon(std::vector<SpritePiece> pieces) {
    SpriteData icon = Describe(Kind::Icon);
    icon.pieces = std::move(pieces);
    return Sprite(std::move(icon));
}

Sprite Sprite::Gradient(Color top, Color bottom) const {
    SpriteData changed = Copy();
    changed.top = top;
    changed.bottom = bottom;
    return Sprite(std::move(changed));
}

Sprite Sprite::Bordered(float width, Color color) const {
    SpriteData changed = Copy();
    changed.border = width;
    changed.borderColor = color;
    return Sprite(std::move(changed));
}

Sprite Sprite::Soft(float blur) const {
    SpriteData changed = Copy();
    changed.blur = blur;
    return Sprite(std::move(changed));
}

Sprite Sprite::Shadowed(Color color, float blur, float drop) const {
    SpriteData changed = Copy();
    changed.shadowColor = color;
    changed.shadowBlur = blur;
    changed.shadowDrop = drop;
    return Sprite(std::move(changed));
}

bool Sprite::operator==(const Sprite& other) const {
    // Shared descriptions are equal without a look inside, and so are two empty sprites. Otherwise
    // the contents decide, which for stacks and icons compares the nested sprites in turn.
    return data == other.data || (data && other.data && *data == *other.data);
}

// An empty sprite copies as a stack without layers, so a modifier can be called on it; the result
// then tests true though it has no layers to draw.
SpriteData Sprite::Copy() const { return data ? *data : Describe(Kind::Stack); }

}  // namespace engine
