#pragma once

#include "puzzles/Position.h"

namespace puzzles {

/// The share of games, from 0 to 1, in which an enemy reaches an end node against a player who never looks ahead and
/// only chases the nearest enemy. The blockers keep still.
float CarelessLosses(const Board& board, const Position& start);

}  // namespace puzzles
