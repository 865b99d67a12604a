#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

/// Keeps account of the cached shadow map. The map lies on the ground, each point of the world taking the place where
/// its shadow falls, and wraps around like a torus: a moving camera needs only the tiles that come into view. A tile
/// is also stale when the fingerprint of the still things that shade it has changed, so nothing has to report a change.
class ShadowTiles {
public:
    static constexpr int kPerSide = 16;

    /// A rectangle of tiles that does not cross the map's edge, counted from the world's origin.
    struct Block {
        glm::ivec2 first{0};
        glm::ivec2 size{1};
    };

    /// The tiles in view that must be drawn again. They count as fresh from now on.
    std::vector<Block> Refresh(const DrawList& list, const View& view);
    /// All the tiles that the last refresh had in view.
    std::vector<Block> InView() const;

    /// Takes a point to its place on the ground, in tiles, and to its depth from 0 (high up) to 1.
    const Mat4& WorldToTiles() const { return worldToTiles; }
    float TileMetres() const { return tileMetres; }

    /// Where a column or row lies in the map.
    static int Wrap(int tile) { return tile & (kPerSide - 1); }

private:
    using Fingerprints = std::array<std::uint64_t, kPerSide * kPerSide>;

    /// Chooses the size of the tiles and those that are in view.
    void Fit(const View& view);
    Fingerprints FingerprintCasters(const DrawList& list, const View& view) const;

    Fingerprints drawn{};
    glm::ivec2 first{0};
    glm::ivec2 last{0};
    Mat4 worldToTiles{1.0f};
    float tileMetres = 0.0f;
};

}  // namespace engine
