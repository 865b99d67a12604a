#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A small picture on its way into the atlas: premultiplied RGBA, top row first.
struct Pixels {
    struct Area {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), rgba(static_cast<std::size_t>(width * height) * 4) {}

    std::uint8_t* At(int x, int y) { return &rgba[static_cast<std::size_t>(y * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[static_cast<std::size_t>(y * width + x) * 4]; }

    /// The least area that holds all that is not clear.
    Area Ink() const;
    Pixels Cropped(Area area) const;
    /// The same picture at (left, top) of a larger, clear one.
    Pixels Framed(int left, int top, int newWidth, int newHeight) const;
    Pixels Padded(int margin) const { return Framed(margin, margin, width + 2 * margin, height + 2 * margin); }
    /// Half the size, each pixel the mean of four. Both sides must be even.
    Pixels Halved() const;
};

}  // namespace engine
