/*
 * Decides which tiles of the wrapped shadow map the view needs and which of them are out of date.
 * Refresh fits the tile size and window to the ground seen, sums a fingerprint of the casters over
 * each tile and compares it with the one stored at the last drawing. Cover then joins the stale
 * tiles into rectangles. InView reuses the window that Refresh left behind, so it has to come
 * after it.
 */
#include "engine/render/gl/ShadowTiles.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

/// The heights between which things cast shadows, and the one up to which they are sure to receive them.
constexpr float kHighest = 24.0f;
constexpr float kLowest = -8.0f;
constexpr float kTallestReceiver = 3.0f;
/// Added around the view, in metres, for filtering and for the little that lies below the floor.
constexpr float kViewMargin = 1.0f;
// Keeps the map from tightening further once the view spans less than 22.5 m, which is 15 tiles of
// this size.
constexpr float kSmallestTile = 1.5f;

std::uint64_t Blend(std::uint64_t hash, std::uint64_t value) {
    // Multiplying carries changes only towards the high bits, so the shift brings them back down.
    // From one starting hash, two different values always end differently.
    hash = (hash ^ value) * 0x9e3779b97f4a7c15u;
    return hash ^ hash >> 29;
}

std::uint64_t Blend(std::uint64_t hash, const Mat4& matrix) {
    for (int column = 0; column < 4; ++column) {
        // The bottom row is left out, as it is the same for every matrix that only turns, scales
        // and moves. Bits are compared, so the slightest movement counts.
        for (int row = 0; row < 3; ++row) hash = Blend(hash, std::bit_cast<std::uint32_t>(matrix[column][row]));
    }
    return hash;
}

Mat4 ToGround(Vec3 towardSun, float metresPerUnit) {
    const float scale = 1.0f / metresPerUnit;
    // Follows the ray away from the sun down to height 0. With the sun towards (0.6, 0.8, 0) and
    // units of 1 m, the point (5, 4, 2) falls on (2, 2) at depth (24 - 4) / 32 = 0.625. The lower
    // limit of 0.1 keeps a sun near the horizon from stretching shadows without end.
    const Vec2 lean = Vec2(towardSun.x, towardSun.z) / std::max(towardSun.y, 0.1f) * scale;
    const float depthPerMetre = 1.0f / (kHighest - kLowest);
    return Mat4(glm::mat4x3(Vec3(scale, 0, 0), Vec3(-lean, -depthPerMetre), Vec3(0, scale, 0),
                            Vec3(0, 0, kHighest * depthPerMetre)));
}

/// The ground, in metres, whose shadows the view can see.
Extent SeenGround(const View& view) {
    const Mat4 clipToWorld = glm::inverse(view.projection * view.worldToEye);
    // The tile size is not known yet, so this works in metres; Fit divides by it later.
    const Mat4 toGround = ToGround(view.lighting.towardSun, 1.0f);
    Hull ground;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec4 nearEnd = clipToWorld * Vec4(corner, -1, 1);
        const Vec4 farEnd = clipToWorld * Vec4(corner, 1, 1);
        const Vec3 from = Vec3(nearEnd) / nearEnd.w;
        const Vec3 ray = Vec3(farEnd) / farEnd.w - from;
        for (const float height : {0.0f, kTallestReceiver}) {
            // Cuts the corner's ray where it meets the height: from 10 m up and falling 40 m, it
            // reaches 3 m at 0.175 and the floor at 0.25. A ray that does not fall counts to its
            // far end.
            const float share = ray.y < 0 ? std::clamp((height - from.y) / ray.y, 0.0f, 1.0f) : 1.0f;
            ground.Add({toGround * Vec4(from + ray * share, 1), Vec3(kViewMargin)});
        }
    }
    return ground.Bounds();
}

// Floor sends -0.25 to tile -1, where a plain cast would give 0. The clamp keeps huge values
// within the range of an int.
glm::ivec2 TileAt(Vec3 point) { return glm::ivec2(glm::floor(glm::clamp(Vec2(point), -1e6f, 1e6f))); }

std::size_t Slot(int column, int row) {
    // Tiles sixteen apart share a slot: column 17 and row -1 give 15 * 16 + 1 = 241.
    const int slot = ShadowTiles::Wrap(row) * ShadowTiles::kPerSide + ShadowTiles::Wrap(column);
    return static_cast<std::size_t>(slot);
}

/// Covers the tiles from `first` to `last` for which `wanted` holds with few blocks.
template <class Wanted>
std::vector<ShadowTiles::Block> Cover(glm::ivec2 first, glm::ivec2 last, Wanted wanted) {
    std::vector<ShadowTiles::Block> blocks;
    for (int row = first.y; row <= last.y; ++row) {
        int length = 0;
        // Goes one column too far so that a run reaching the last column is closed too. A run also
        // closes at the map's edge: columns 14 to 18 become 14 to 15 and 16 to 18. `wanted` is
        // asked exactly once per tile, which Refresh needs because its test changes state.
        for (int column = first.x; column <= last.x + 1; ++column) {
            const bool taken = column <= last.x && wanted(column, row);
            if (length > 0 && (!taken || ShadowTiles::Wrap(column) == 0)) {
                const ShadowTiles::Block run{{column - length, row}, {length, 1}};
                const auto below = std::ranges::find_if(blocks, [&](const ShadowTiles::Block& block) {
                    return block.size.x == length && block.first + glm::ivec2(0, block.size.y) == run.first;
                });
                // A run of the same width right under a block extends it, unless the row starts
                // again at the map's edge.
                if (below != blocks.end() && ShadowTiles::Wrap(row) != 0) {
                    ++below->size.y;
                } else {
                    blocks.push_back(run);
                }
                length = 0;
            }
            if (taken) ++length;
        }
    }
    return blocks;
}

}  // namespace

void ShadowTiles::Fit(const View& view) {
    const Extent seen = SeenGround(view);
    // Any window of 15 tiles' width touches at most 16 tiles, wherever it starts. Ground 30 m
    // across needs 2 m; a size between 2 and 3.2 m is kept, and anything else, such as the initial
    // 0, becomes 2.4 m.
    const float needed = std::max(2 * std::max(seen.half.x, seen.half.y) / (kPerSide - 1), kSmallestTile);
    // A new size makes every tile stale, so a zooming camera is given slack both ways.
    if (!(tileMetres > needed && tileMetres < needed * 1.6f)) tileMetres = needed * 1.2f;
    worldToTiles = ToGround(view.lighting.towardSun, tileMetres);
    first = TileAt(seen.Min() / tileMetres);
    // More than 16 tiles a side would put two tiles in view into one slot.
    last = glm::min(TileAt(seen.Max() / tileMetres), first + kPerSide - 1);
}

ShadowTiles::Fingerprints ShadowTiles::FingerprintCasters(const DrawList& list, const View& view) const {
    Fingerprints casters{};
    for (const DrawItem& item : list.Items()) {
        if (!item.Casts(Casting::Cached, view.layers)) continue;
        const Extent shadow = item.bounds.Transformed(worldToTiles);
        const glm::ivec2 from = glm::max(TileAt(shadow.Min()), first);
        const glm::ivec2 to = glm::min(TileAt(shadow.Max()), last);
        if (from.x > to.x || from.y > to.y) continue;
        const std::uint64_t fingerprint = Blend(Blend(1, item.model->Id()), item.transform);
        for (int row = from.y; row <= to.y; ++row) {
            // Adding makes the order of the list irrelevant, and two equal items do not cancel out
            // as they would with an exclusive or.
            for (int column = from.x; column <= to.x; ++column) casters[Slot(column, row)] += fingerprint;
        }
    }
    return casters;
}

std::vector<ShadowTiles::Block> ShadowTiles::Refresh(const DrawList& list, const View& view) {
    Fit(view);
    const Fingerprints casters = FingerprintCasters(list, view);
    const std::uint64_t layout = Blend(1, worldToTiles);
    return Cover(first, last, [&](int column, int row) {
        // The tile's unwrapped position is part of the fingerprint, so a slot taken over by a tile
        // sixteen further on counts as stale.
        const std::uint64_t place = Blend(layout, std::bit_cast<std::uint64_t>(std::array{column, row}));
        const std::uint64_t fingerprint = Blend(place, casters[Slot(column, row)]);
        // Stores the new fingerprint while comparing, so the caller has to draw every block it is
        // given.
        return std::exchange(drawn[Slot(column, row)], fingerprint) != fingerprint;
    });
}

std::vector<ShadowTiles::Block> ShadowTiles::InView() const {
    return Cover(first, last, [](int, int) { return true; });
}

}  // namespace engine
