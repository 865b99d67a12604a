#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Model;
struct RenderTexture;
struct SpriteData;
struct SpriteLayer;
struct SpritePiece;

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// What an Image shows. A cheap immutable value; sprites described alike are equal, and the default one is empty.
///
///     Sprite::Box(40, cream).Bordered(6, white).Shadowed(shade, 20, 10)
///
/// Boxes and stacks stretch over the image's rectangle, and their lengths are canvas units. All other kinds keep
/// their proportions inside it, and their lengths are hundredths of their side (coordinates run from -50 to 50, y up).
class Sprite {
public:
    Sprite() = default;

    static Sprite Box(float cornerRadius = 0.0f, Color color = {});
    /// A box with fully round ends: a circle in a square rectangle.
    static Sprite Round(Color color = {});
    static Sprite Ring(float thickness, Color color = {});
    /// Sprites drawn over one another, first at the back, each inset from the image's rectangle.
    static Sprite Stack(std::vector<SpriteLayer> layers);

    /// A filled outline, grown by `rounding` so that its corners are round.
    static Sprite Polygon(std::vector<Vec2> corners, float rounding, Color color = {});
    static Sprite Star(int points, float innerRadius, float rounding, Color color = {});
    /// Lines with round ends through the points of each path.
    static Sprite Strokes(std::vector<std::vector<Vec2>> paths, float thickness, Color color = {});
    /// One character of the interface font.
    static Sprite Letter(char32_t character, Color color = {});
    static Sprite Emoji(std::string_view emoji);
    /// A still picture of a model, seen from the front (+z), turned by `yaw` and from `pitch` degrees above.
    static Sprite Thumbnail(const Model& model, float yaw = 25.0f, float pitch = 20.0f);
    /// Whatever a camera draws into the texture, frame by frame.
    static Sprite Live(std::shared_ptr<const RenderTexture> texture);
    /// A drawing made of other sprites, first at the back.
    static Sprite Icon(std::vector<SpritePiece> pieces);

    /// Fades from `top` to `bottom`. Emoji and thumbnails are tinted by it; stacks and icons ignore it.
    Sprite Gradient(Color top, Color bottom) const;
    /// A border inside the edge of a box, or an outline around a figure, a letter or an emoji.
    Sprite Bordered(float width, Color color) const;
    /// Blurs the edge of a box over `blur` units to either side, for glows.
    Sprite Soft(float blur) const;
    /// A soft shadow under a box, `drop` units lower.
    Sprite Shadowed(Color color, float blur, float drop) const;

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite& other) const;

    /// For the painter. The sprite must not be empty.
    const SpriteData& Data() const { return *data; }

private:
    explicit Sprite(SpriteData description);
    SpriteData Copy() const;

    std::shared_ptr<const SpriteData> data;
};

/// One layer of `Sprite::Stack`.
struct SpriteLayer {
    Sprite sprite;
    Insets insets{};

    bool operator==(const SpriteLayer&) const = default;
};

/// One piece of `Sprite::Icon`, turned anticlockwise by `degrees`.
struct SpritePiece {
    Sprite sprite;
    Vec2 centre{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
    float degrees = 0.0f;

    bool operator==(const SpritePiece&) const = default;
};

}  // namespace engine
