#pragma once

#include "puzzles/Position.h"

namespace puzzles {

/// The first `count` levels, each as its Brief asks and on a board of its own. A seed always gives the same ones.
std::vector<LevelLayout> GenerateLevels(int count, std::uint64_t seed);

}  // namespace puzzles
