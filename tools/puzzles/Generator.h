#pragma once

#include "puzzles/Position.h"

namespace puzzles {

/// The level of that number, as its Brief asks. The same number and seed always give the same level.
LevelLayout GenerateLevel(int level, std::uint64_t seed);

}  // namespace puzzles
