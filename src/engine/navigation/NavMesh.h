#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/navigation/NavTile.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// A way over the floor as straight stretches.
struct NavPath {
    std::vector<Vec2> corners;  ///< From the walkable point nearest the start. Empty if no floor is near.
    bool complete = false;      ///< False if the goal is walled off: the path then ends as near to it as it can.
};

/// Where a walker of a given radius can stand: the floors without the obstacles. Points are (x, z).
class NavMesh {
public:
    explicit NavMesh(float walkerRadius);
    ~NavMesh();

    /// Brings the mesh up to date, baking only the tiles that differ. Returns whether any did.
    bool Rebuild(const std::vector<FloorRect>& floors, const std::vector<Volume>& obstacles);

    std::optional<Vec2> NearestPoint(Vec2 point, float maxDistance) const;
    NavPath FindPath(Vec2 from, Vec2 to) const;
    /// Where a short move ends when it slides along the mesh's edges. Off the mesh there is no moving.
    Vec2 Slide(Vec2 from, Vec2 to) const;

private:
    struct Spot {
        unsigned polygon;
        Vec2 point;
    };

    std::optional<Spot> Locate(Vec2 point, float maxDistance) const;
    bool IsInSight(Vec2 from, Vec2 to) const;
    void DropNeedlessCorners(std::vector<Vec2>& corners) const;
    void RemoveTile(std::pair<int, int> place);

    float walkerRadius;
    std::map<std::pair<int, int>, NavTile> tiles;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

}  // namespace engine
