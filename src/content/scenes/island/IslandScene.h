#pragma once

namespace content {

/// The scene "Island": the world map, with a place for each mode.
void BuildIsland();

}  // namespace content
