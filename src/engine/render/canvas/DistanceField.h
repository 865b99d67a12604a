#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/render/canvas/Pixels.h"

/// Pictures that store the distance to a shape's edge instead of its colour, so that the shape can be drawn crisp at
/// any size and outlined at any width. Alpha is one half on the edge, 1 at `kReach` pixels inside, 0 as far outside.
namespace engine::distance_field {

constexpr int kReach = 14;

/// The field of whatever is opaque in `picture`, larger by `kReach` on every side.
Pixels FromCoverage(const Pixels& picture);

/// The field of lines `radius` thick to either side; `filled` closes each path and fills it. The paths span -50 to
/// 50, which becomes `side` pixels, and the result is larger by `kReach` on every side.
Pixels FromPaths(const std::vector<std::vector<Vec2>>& paths, bool filled, float radius, int side);

/// `picture` over a solid outline of itself, larger by `kReach` on every side.
Pixels Outlined(const Pixels& picture, float width, Color color);

}  // namespace engine::distance_field
