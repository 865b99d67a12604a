#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Color.h"

namespace engine {

/// Patterns are laid out in world metres, so neighbouring floors and walls line up by themselves.
enum class Pattern : std::uint8_t { Plain, Checker, Diamonds, Stripes, Planks, Tiles, Dots, Water };

/// How something is painted: one colour, or two in a pattern. An alpha below 1 makes it translucent.
struct Surface {
    Color color{};
    Color second{};
    Pattern pattern = Pattern::Plain;
    /// The side of one cell, stripe or plank, in metres.
    float size = 1.0f;
    /// From 0 (lit by the scene) to 1 (shines in its own colour and takes no shadow).
    float glow = 0.0f;

    static constexpr Surface Plain(Color color) { return {color, color}; }
    static constexpr Surface Glowing(Color color) { return {color, color, Pattern::Plain, 1.0f, 1.0f}; }
    static constexpr Surface Checker(Color a, Color b, float size = 1.0f) { return {a, b, Pattern::Checker, size}; }
    static constexpr Surface Diamonds(Color a, Color b, float size = 1.0f) { return {a, b, Pattern::Diamonds, size}; }
    /// Upright on walls, running along z on floors.
    static constexpr Surface Stripes(Color a, Color b, float size = 0.3f) { return {a, b, Pattern::Stripes, size}; }
    static constexpr Surface Planks(Color wood, Color seam, float size = 0.4f) {
        return {wood, seam, Pattern::Planks, size};
    }
    static constexpr Surface Tiles(Color tile, Color grout, float size = 1.0f) {
        return {tile, grout, Pattern::Tiles, size};
    }
    static constexpr Surface Dots(Color ground, Color dot, float size = 0.5f) {
        return {ground, dot, Pattern::Dots, size};
    }
    /// Ripples that drift with game time.
    static constexpr Surface Water(Color deep, Color ripple, float size = 1.0f) {
        return {deep, ripple, Pattern::Water, size};
    }

    constexpr bool operator==(const Surface&) const = default;
};

/// A surface shared by many parts. Copies refer to the same surface, so `Set` restyles all of its users at once.
class Material {
public:
    explicit Material(const Surface& initial = {}) : surface(std::make_shared<Surface>(initial)) {}

    const Surface& Get() const { return *surface; }
    void Set(const Surface& replacement) { *surface = replacement; }

private:
    friend class Paint;
    std::shared_ptr<Surface> surface;
};

/// What a model's part is painted with. Pass a `Color`, a `Surface` or a `Material` wherever one is asked for.
class Paint {
public:
    Paint() = default;
    Paint(Color color) : own(Surface::Plain(color)) {}
    Paint(const Surface& surface) : own(surface) {}
    Paint(const Material& material) : shared(material.surface) {}

    const Surface& Get() const { return shared ? *shared : own; }

private:
    Surface own;
    std::shared_ptr<const Surface> shared;
};

}  // namespace engine
