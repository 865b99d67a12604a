#pragma once

#include <optional>

#include "engine/timing/Random.h"
#include "puzzles/Position.h"

namespace puzzles {

/// The nodes and paths of a connected board, drawn from one of seventeen lattices with its nodes shaken loose and the
/// whole turned a little, with ids from the bottom up. Empty when this throw of the dice gave none.
std::optional<LevelLayout> DrawBoard(int nodeCount, engine::RandomStream& dice);

/// Whether it fits the screen, no two nodes crowd each other, no paths cross or meet at a narrow angle, and none
/// brushes a node that it doesn't join.
bool IsDrawnClearly(const LevelLayout& level);

/// The share of the level's paths, from 0 to 1, that the other has too, between nodes that stand in the same places.
float Likeness(const LevelLayout& level, const LevelLayout& other);
LevelLayout Mirrored(LevelLayout level);

}  // namespace puzzles
