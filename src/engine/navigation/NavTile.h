#pragma once

#include <vector>

#include "engine/physics/Volume.h"

class dtNavMesh;

namespace engine {

/// What one square of a NavMesh is baked from.
struct NavTile {
    static constexpr float kSize = 8;
    /// What lies this far outside a tile still decides where the tile joins its neighbours.
    static constexpr float kBorder = 0.25f;

    std::vector<FloorRect> floors;
    std::vector<Volume> obstacles;

    bool operator==(const NavTile&) const = default;

    /// Bakes the square at column `x` and row `z` and adds it to `mesh`, unless nothing in it is walkable.
    void BakeInto(dtNavMesh& mesh, int x, int z, float walkerRadius) const;
};

}  // namespace engine
