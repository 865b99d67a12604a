#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/canvas/Pixels.h"

namespace engine {

/// The one texture that holds every glyph, emoji, figure and thumbnail in use, so that all can be drawn together.
class Atlas {
public:
    static constexpr int kSide = 2048;

    /// Where a picture lies, in texels.
    struct Cell {
        Vec2 corner{0.0f, 0.0f};
        Vec2 size{0.0f, 0.0f};
    };

    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Nothing when there is no room left.
    std::optional<Cell> Add(const Pixels& picture);
    void Clear() { shelves.clear(); }
    unsigned Texture() const { return texture; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* FindShelf(int width, int height);

    unsigned texture = 0;
    std::vector<Shelf> shelves;
};

}  // namespace engine
