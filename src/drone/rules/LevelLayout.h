#pragma once

#include <vector>

#include "drone/rules/Board.h"
#include "engine/storage/Fields.h"

namespace drone {

/// One row of "drone/levels.json". A node's id is its place in `nodes`, counted from 1.
struct LevelLayout {
    /// In metres from the middle of the board, as the player sees it: x to the right, y up the screen.
    std::vector<engine::Vec2> nodes;
    /// Pairs of ids.
    std::vector<std::vector<int>> paths;
    std::vector<int> endNodes;
    std::vector<int> playerSpawnNodes;
    std::vector<int> enemySpawnNodes;
    std::vector<int> blockerSpawnNodes;
    /// The fewest moves that win whatever chance does. The tests prove it again.
    int shortestWin = 0;
    ENGINE_FIELDS(nodes, paths, endNodes, playerSpawnNodes, enemySpawnNodes, blockerSpawnNodes, shortestWin)

    /// Every level, in the order of play.
    static const std::vector<LevelLayout>& All();

    Board MakeBoard() const;
    void Check(engine::FieldVisitor& check) const;
};

}  // namespace drone
