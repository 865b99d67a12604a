#pragma once

#include "content/art/Palette.h"
#include "engine/render/Model.h"

/// The few engine names that every line of modelling code uses.
namespace content {

using engine::Color;
using engine::Model;
using engine::ModelBuilder;
using engine::Paint;
using engine::Surface;
using engine::Vec2;
using engine::Vec3;

/// For modelling both halves of something symmetrical: `for (float side : kSides)`.
inline constexpr std::array<float, 2> kSides{-1.0f, 1.0f};

/// A colour that partly shines by itself, from 0 to 1: it stays bright on its shaded side.
constexpr Surface Lit(Color color, float glow = 0.65f) { return {color, color, engine::Pattern::Plain, 1.0f, glow}; }

/// The point at `height` that lies `radius` from the y axis, `degrees` round from +z toward +x.
inline Vec3 Around(float degrees, float radius, float height) {
    const float angle = glm::radians(degrees);
    return {std::sin(angle) * radius, height, std::cos(angle) * radius};
}

}  // namespace content
