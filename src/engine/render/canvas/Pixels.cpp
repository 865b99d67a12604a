/*
 * Finds the painted part of a picture, and makes cut, framed or halved copies without changing the
 * original.
 */
#include "engine/render/canvas/Pixels.h"

#include <algorithm>

namespace engine {

Pixels::Area Pixels::Ink() const {
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Right and bottom lie one past the last painted pixel: paint in columns 3 to 5 gives left 3
    // and width 6 - 3 = 3. In a clear picture right stays 0, and the empty area results.
    return right > left ? Area{left, top, right - left, bottom - top} : Area{};
}

Pixels Pixels::Cropped(Area area) const {
    Pixels cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(At(area.left, area.top + y), area.width * 4, cropped.At(0, y));
    return cropped;
}

Pixels Pixels::Framed(int left, int top, int newWidth, int newHeight) const {
    Pixels framed(newWidth, newHeight);
    // A picture without width has no bytes for At to refer to.
    if (width == 0) return framed;
    for (int y = 0; y < height; ++y) std::copy_n(At(0, y), width * 4, framed.At(left, top + y));
    return framed;
}

Pixels Pixels::Halved() const {
    Pixels half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* upper = At(2 * x, 2 * y);
            const std::uint8_t* lower = At(2 * x, 2 * y + 1);
            for (int c = 0; c < 4; ++c) {
                // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 give 44 / 4 = 11.
                half.At(x, y)[c] =
                    static_cast<std::uint8_t>((upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace engine
