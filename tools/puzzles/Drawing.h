#pragma once

#include <optional>

#include "engine/timing/Random.h"
#include "puzzles/Position.h"

namespace puzzles {

/// The nodes and paths of a connected board that is its own mirror image, with ids from the bottom row up. Empty when
/// this throw of the dice gave none.
std::optional<LevelLayout> DrawBoard(int nodeCount, engine::RandomStream& dice);

/// Whether it fits the screen, no two nodes crowd each other, no paths cross or meet at a narrow angle, and none
/// brushes a node that it doesn't join.
bool IsDrawnClearly(const LevelLayout& level);

}  // namespace puzzles
