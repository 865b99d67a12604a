#pragma once

namespace engine {

/// What one frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int parts = 0;
    /// Tiles of the cached shadow map that had to be drawn again.
    int shadowTiles = 0;
};

}  // namespace engine
