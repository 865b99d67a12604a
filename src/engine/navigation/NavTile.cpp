/*
 * Bakes one square of floor into a tile of a Detour mesh, or adds nothing if no polygons come of
 * it. The square and a border around it are sampled as a flat grid: cells on a floor are opened,
 * then those too near an obstacle are closed again. Recast turns the grid into polygons, and
 * Detour packs these into a block of data that the mesh takes over.
 */
#include "engine/navigation/NavTile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kCellSize = 0.125f;
// 0.25 / 0.125 gives 2 cells, so kCells is 64 + 2 * 2 = 68. Keep both sizes whole multiples of the
// cell, or the casts cut the grid short.
constexpr int kBorderCells = static_cast<int>(NavTile::kBorder / kCellSize);
constexpr int kCells = static_cast<int>(NavTile::kSize / kCellSize) + 2 * kBorderCells;
constexpr float kOutlineErrorCells = 0.9f;
constexpr int kHeadroomCells = 3;  // The floor is flat and open: this is only the least that the baker accepts.

using CellMask = std::array<std::array<bool, kCells>, kCells>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation mesh could not be baked");
}

/// Calls `visit(x, z, middle)` for each cell whose middle lies in `rect`.
template <class Visit>
void ForCellsIn(const FloorRect& rect, Vec2 origin, Visit visit) {
    // The middle of cell n lies n + 0.5 cells from the origin, hence the half. A rect from 1 to 2
    // m past it takes cells 8 to 15, with middles from 1.0625 to 1.9375. For a rect wholly off the
    // grid, first ends up beyond last and the loops don't run.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::ceil((rect.min - origin) / kCellSize - 0.5f)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor((rect.max - origin) / kCellSize - 0.5f)), kCells - 1);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) visit(x, z, origin + (Vec2(x, z) + 0.5f) * kCellSize);
    }
}

/// Measures the distance to each obstacle exactly, which is quicker and truer than eroding a rasterised scene.
CellMask WalkableCells(const NavTile& tile, Vec2 origin, float walkerRadius) {
    CellMask walkable{};
    for (const FloorRect& floor : tile.floors) {
        ForCellsIn(floor, origin, [&](int x, int z, Vec2) { walkable[z][x] = true; });
    }
    for (const Volume& obstacle : tile.obstacles) {
        // The grown bounds only narrow down the cells. The distance decides, so that the room kept
        // around a corner is round.
        ForCellsIn(obstacle.Bounds().Grown(walkerRadius), origin, [&](int x, int z, Vec2 middle) {
            if (walkable[z][x] && obstacle.DistanceTo(middle) < walkerRadius) walkable[z][x] = false;
        });
    }
    return walkable;
}

void BuildPolygons(const CellMask& walkable, Vec2 origin, rcPolyMesh& polygons) {
    rcContext context(false);
    // The spans below reach from 0 to 1 cell up, so starting one cell under the floor puts their
    // tops at height 0.
    const Vec3 low = AtHeight(origin, -kCellSize);
    const Vec3 high = AtHeight(origin + kCells * kCellSize, 1);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, kCells, kCells, &low.x, &high.x, kCellSize, kCellSize));
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            if (walkable[z][x]) Require(rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
    rcCompactHeightfield compact;
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, field, compact));
    // Monotone regions never have holes or overlaps, whatever the furniture's layout.
    Require(rcBuildRegionsMonotone(&context, compact, kBorderCells, 0, kCells * kCells));
    rcContourSet outlines;
    Require(rcBuildContours(&context, compact, kOutlineErrorCells, 0, outlines));
    if (outlines.nconts > 0) Require(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
}

}  // namespace

void NavTile::BakeInto(dtNavMesh& mesh, int x, int z, float walkerRadius) const {
    // Tile 1 starts at 8 - 0.25 = 7.75, and its grid ends at 7.75 + 68 * 0.125 = 16.25.
    const Vec2 origin = Vec2(x, z) * kSize - kBorder;
    rcPolyMesh polygons;
    BuildPolygons(WalkableCells(*this, origin, walkerRadius), origin, polygons);
    if (polygons.npolys == 0) return;
    std::fill_n(polygons.flags, polygons.npolys, 1);  // The default query filter skips polygons without a flag.

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = x;
    params.tileY = z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableClimb = kCellSize;
    params.cs = params.ch = kCellSize;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // With this flag the mesh frees the data along with the tile, but only once it has accepted
    // it; after a failure the data is still ours. Adding fails where the mesh already holds a tile
    // at this place, so an old one must be removed first.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(data);
    Require(added);
}

}  // namespace engine
