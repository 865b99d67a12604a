/*
 * Keeps a Detour navigation mesh in step with the floors and obstacles and answers questions about
 * it. `Rebuild` sorts the shapes into the tiles they touch and bakes those whose contents changed.
 * Every query starts with `Locate`, which turns a point into a polygon and a spot on it.
 * `FindPath` then searches for a chain of polygons, pulls the way through it straight and drops
 * corners that a clear line of sight makes needless.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMaxTiles = 2048;
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;
constexpr float kOnMesh = 0.02f;
constexpr float kPathEndReach = 16;  // How far from the floor either end of a path may be.

const dtQueryFilter& AnyPolygon() {
    static const dtQueryFilter filter;
    return filter;
}

template <class Visit>
void ForTilesUnder(const FloorRect& rect, Visit visit) {
    // The margin makes a shape count for tiles that it misses by no more than the border.
    const FloorRect reach = rect.Grown(NavTile::kBorder);
    // Rounding down rather than toward zero keeps the tiles below 0 apart: a quotient of -0.5
    // belongs to tile -1, not to tile 0.
    const glm::ivec2 first(glm::floor(reach.min / NavTile::kSize));
    const glm::ivec2 last(glm::floor(reach.max / NavTile::kSize));
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) visit(std::pair(x, z));
    }
}

}  // namespace

NavMesh::NavMesh(float walkerRadius)
    : walkerRadius(walkerRadius), mesh(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    dtNavMeshParams params{};
    params.tileWidth = params.tileHeight = NavTile::kSize;
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxPolygonsPerTile;
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be created");
    }
}

// Defined here, where the Detour types are complete, as the owning pointers need that to delete
// them.
NavMesh::~NavMesh() = default;

bool NavMesh::Rebuild(const std::vector<FloorRect>& floors, const std::vector<Volume>& obstacles) {
    decltype(tiles) wanted;
    for (const FloorRect& floor : floors) {
        ForTilesUnder(floor, [&](auto place) { wanted[place].floors.push_back(floor); });
    }
    for (const Volume& obstacle : obstacles) {
        ForTilesUnder(obstacle.Bounds().Grown(walkerRadius), [&](auto place) {
            // `find` adds no entry, so obstacles create no tiles where there is no floor. This
            // needs the floors to be sorted in first.
            if (const auto tile = wanted.find(place); tile != wanted.end()) tile->second.obstacles.push_back(obstacle);
        });
    }
    if (wanted == tiles) return false;

    for (const auto& [place, tile] : tiles) {
        if (!wanted.contains(place)) RemoveTile(place);
    }
    for (const auto& [place, tile] : wanted) {
        if (const auto old = tiles.find(place); old != tiles.end() && old->second == tile) continue;
        // The old tile must go first, as Detour refuses a second one at the same place.
        RemoveTile(place);
        tile.BakeInto(*mesh, place.first, place.second, walkerRadius);
    }
    tiles = std::move(wanted);
    return true;
}

void NavMesh::RemoveTile(std::pair<int, int> place) {
    if (const dtTileRef tile = mesh->getTileRefAt(place.first, place.second, 0)) {
        mesh->removeTile(tile, nullptr, nullptr);
    }
}

std::optional<NavMesh::Spot> NavMesh::Locate(Vec2 point, float maxDistance) const {
    const Vec3 middle = AtHeight(point, 0);
    // Nearly every point is on the mesh or just beside it, so the search starts small.
    for (float reach = kOnMesh;; reach = std::min(reach * 8, maxDistance)) {
        const Vec3 extents(reach, 1, reach);
        dtPolyRef polygon = 0;
        Vec3 nearest(0);
        query->findNearestPoly(&middle.x, &extents.x, &AnyPolygon(), &polygon, &nearest.x);
        // The search area is a box whose corners lie farther out than `reach`, so the true
        // distance is checked too. With a limit of 16 the reaches tried are 0.02, 0.16, 1.28,
        // 10.24 and 16.
        if (polygon && glm::distance(OnFloor(nearest), point) <= reach) return Spot{polygon, OnFloor(nearest)};
        if (reach >= maxDistance) return std::nullopt;
    }
}

std::optional<Vec2> NavMesh::NearestPoint(Vec2 point, float maxDistance) const {
    const auto spot = Locate(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec2 from, Vec2 to) const {
    const auto start = Locate(from, kPathEndReach);
    const auto goal = Locate(to, kPathEndReach);
    if (!start || !goal) return {};

    const Vec3 begin = AtHeight(start->point, 0);
    Vec3 end = AtHeight(goal->point, 0);
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int polygonCount = 0;
    query->findPath(start->polygon, goal->polygon, &begin.x, &end.x, &AnyPolygon(), polygons.data(), &polygonCount,
                    kMaxPathPolygons);
    if (polygonCount == 0) return {};

    NavPath path;
    // The search ends in another polygon when it cannot get to the goal; the end then moves to the
    // point of that last polygon closest to the place asked for.
    path.complete = polygons[polygonCount - 1] == goal->polygon;
    if (!path.complete) {
        const Vec3 wanted = AtHeight(to, 0);
        query->closestPointOnPoly(polygons[polygonCount - 1], &wanted.x, &end.x, nullptr);
    }
    std::array<Vec3, kMaxCorners> corners;
    int cornerCount = 0;
    query->findStraightPath(&begin.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                            &cornerCount, kMaxCorners);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(OnFloor(corners[i]));
    DropNeedlessCorners(path.corners);
    return path;
}

// The search measures between the middles of polygon edges, so in open floor it may bend round a mere tile corner.
void NavMesh::DropNeedlessCorners(std::vector<Vec2>& corners) const {
    // After a removal `i` stays, so the same corner is tried against the next one along: if the
    // first sees the third, the second goes and the first is tried against the fourth. The two
    // ends are never removed.
    for (std::size_t i = 0; i + 2 < corners.size();) {
        if (IsInSight(corners[i], corners[i + 2])) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

bool NavMesh::IsInSight(Vec2 from, Vec2 to) const {
    // Corners lie exactly on vertices, where several polygons meet: look from just inside the line's ends.
    const Vec2 inset = (to - from) * (kOnMesh / std::max(glm::distance(from, to), kOnMesh));
    const auto start = Locate(from + inset, kOnMesh);
    if (!start) return false;
    const Vec3 begin = AtHeight(start->point, 0);
    const Vec3 end = AtHeight(to - inset, 0);
    dtRaycastHit hit{};
    query->raycast(start->polygon, &begin.x, &end.x, &AnyPolygon(), 0, &hit);
    // `t` is the part of the line covered before a wall, and a huge value when there is none.
    return hit.t >= 1;
}

Vec2 NavMesh::Slide(Vec2 from, Vec2 to) const {
    const auto start = Locate(from, kOnMesh);
    if (!start) return from;
    const Vec3 begin = AtHeight(start->point, 0);
    const Vec3 end = AtHeight(to, 0);
    // Set to the start beforehand, so that a query that fails without a result means no movement.
    Vec3 reached = begin;
    std::array<dtPolyRef, 16> visited;
    int visitedCount = 0;
    query->moveAlongSurface(start->polygon, &begin.x, &end.x, &AnyPolygon(), &reached.x, visited.data(), &visitedCount,
                            static_cast<int>(visited.size()));
    return OnFloor(reached);
}

}  // namespace engine
