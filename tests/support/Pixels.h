#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

#include "engine/render/Bitmap.h"

/// The red, green, blue and alpha of the pixel at a point of the screen. The screen's y runs up, while the picture's
/// rows run down, as they do in a PNG.
inline const std::uint8_t* PixelAt(const engine::Bitmap& picture, glm::ivec2 at) {
    return &picture.rgba.at(static_cast<std::size_t>(((picture.height - 1 - at.y) * picture.width + at.x) * 4));
}
