/*
 * Packs pictures side by side on shelves, rows of one height in a single texture. `Add` takes a
 * place from `FindShelf` and uploads the picture at three sizes. Room is only won back by `Clear`,
 * which forgets the shelves but leaves the texels, so cells handed out before it no longer hold.
 */
#include "engine/render/canvas/Atlas.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kLevels = 3;
/// Cells are aligned to one texel of the smallest level and have as much clear margin, so that none bleeds.
constexpr int kGrain = 1 << (kLevels - 1);
// Coarse steps let pictures of similar height share a shelf: framed heights from 33 to 48 all go
// on one of 48.
constexpr int kShelfGrain = 16;

int RoundUp(int value, int grain) { return (value + grain - 1) / grain * grain; }

}  // namespace

Atlas::Atlas() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Atlas::~Atlas() { glDeleteTextures(1, &texture); }

std::optional<Atlas::Cell> Atlas::Add(const Pixels& picture) {
    // With a grain of 4, a picture 13 wide takes 16 + 8 = 24 texels.
    const int width = RoundUp(picture.width, kGrain) + 2 * kGrain;
    const int height = RoundUp(picture.height, kGrain) + 2 * kGrain;
    Shelf* shelf = FindShelf(width, RoundUp(height, kShelfGrain));
    if (!shelf) return std::nullopt;
    const int left = shelf->used;
    shelf->used += width;

    // Each cell brings its own smaller levels: rebuilding those of the whole texture would drop frames.
    glBindTexture(GL_TEXTURE_2D, texture);
    Pixels pixels = picture.Framed(kGrain, kGrain, width, height);
    for (int level = 0; level < kLevels; ++level) {
        if (level > 0) pixels = pixels.Halved();
        // Widths are multiples of 4 and tops multiples of 16, so these shifts lose nothing at any
        // level.
        glTexSubImage2D(GL_TEXTURE_2D, level, left >> level, shelf->top >> level, pixels.width, pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.rgba.data());
    }
    return Cell{Vec2(left + kGrain, shelf->top + kGrain), Vec2(picture.width, picture.height)};
}

// The pointer lasts only until the shelves next change, as adding one may move them all.
Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= kSide) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > kSide || width > kSide) return nullptr;
    return &shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace engine
