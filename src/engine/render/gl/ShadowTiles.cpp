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
constexpr float kSmallestTile = 1.5f;

std::uint64_t Blend(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15u;
    return hash ^ hash >> 29;
}

std::uint64_t Blend(std::uint64_t hash, const Mat4& matrix) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 3; ++row) hash = Blend(hash, std::bit_cast<std::uint32_t>(matrix[column][row]));
    }
    return hash;
}

Mat4 ToGround(Vec3 towardSun, float metresPerUnit) {
    const float scale = 1.0f / metresPerUnit;
    const Vec2 lean = Vec2(towardSun.x, towardSun.z) / std::max(towardSun.y, 0.1f) * scale;
    const float depthPerMetre = 1.0f / (kHighest - kLowest);
    return Mat4(glm::mat4x3(Vec3(scale, 0, 0), Vec3(-lean, -depthPerMetre), Vec3(0, scale, 0),
                            Vec3(0, 0, kHighest * depthPerMetre)));
}

/// The ground, in metres, whose shadows the view can see.
Extent SeenGround(const View& view) {
    const Mat4 clipToWorld = glm::inverse(view.projection * view.worldToEye);
    const Mat4 toGround = ToGround(view.lighting.towardSun, 1.0f);
    Hull ground;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec4 nearEnd = clipToWorld * Vec4(corner, -1, 1);
        const Vec4 farEnd = clipToWorld * Vec4(corner, 1, 1);
        const Vec3 from = Vec3(nearEnd) / nearEnd.w;
        const Vec3 ray = Vec3(farEnd) / farEnd.w - from;
        for (const float height : {0.0f, kTallestReceiver}) {
            const float share = ray.y < 0 ? std::clamp((height - from.y) / ray.y, 0.0f, 1.0f) : 1.0f;
            ground.Add({toGround * Vec4(from + ray * share, 1), Vec3(kViewMargin)});
        }
    }
    return ground.Bounds();
}

glm::ivec2 TileAt(Vec3 point) { return glm::ivec2(glm::floor(glm::clamp(Vec2(point), -1e6f, 1e6f))); }

std::size_t Slot(int column, int row) {
    return static_cast<std::size_t>(ShadowTiles::Wrap(row) * ShadowTiles::kPerSide + ShadowTiles::Wrap(column));
}

}  // namespace

Extent ShadowTiles::Fit(const View& view) {
    const Extent seen = SeenGround(view);
    const float needed = std::max(2 * std::max(seen.half.x, seen.half.y) / (kPerSide - 1), kSmallestTile);
    // A new size makes every tile stale, so a zooming camera is given slack both ways.
    if (!(tileMetres > needed && tileMetres < needed * 1.6f)) tileMetres = needed * 1.2f;
    worldToTiles = ToGround(view.lighting.towardSun, tileMetres);
    return {seen.centre / tileMetres, seen.half / tileMetres};
}

std::vector<ShadowTiles::Run> ShadowTiles::Refresh(const DrawList& list, const View& view) {
    const Extent seen = Fit(view);
    const glm::ivec2 first = TileAt(seen.Min());
    const glm::ivec2 last = glm::min(TileAt(seen.Max()), first + kPerSide - 1);

    Fingerprints casters{};
    for (const DrawItem& item : list.Items()) {
        if (!Casts(item, view)) continue;
        const Extent shadow = item.bounds.Transformed(worldToTiles);
        const glm::ivec2 from = glm::max(TileAt(shadow.Min()), first);
        const glm::ivec2 to = glm::min(TileAt(shadow.Max()), last);
        if (from.x > to.x || from.y > to.y) continue;
        const std::uint64_t fingerprint = Blend(Blend(item.model->Id(), item.tint.a < 1.0f), item.transform);
        for (int row = from.y; row <= to.y; ++row) {
            for (int column = from.x; column <= to.x; ++column) casters[Slot(column, row)] += fingerprint;
        }
    }

    const std::uint64_t layout = Blend(1, worldToTiles);
    std::vector<Run> stale;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const std::uint64_t place = Blend(layout, std::bit_cast<std::uint64_t>(std::array{column, row}));
            const std::uint64_t fingerprint = Blend(place, casters[Slot(column, row)]);
            if (std::exchange(drawn[Slot(column, row)], fingerprint) == fingerprint) continue;
            const bool joins = !stale.empty() && Wrap(column) != 0 && stale.back().row == row &&
                               stale.back().column + stale.back().length == column;
            if (joins) {
                ++stale.back().length;
            } else {
                stale.push_back({column, row});
            }
        }
    }
    return stale;
}

}  // namespace engine
