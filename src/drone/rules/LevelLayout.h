#pragma once

#include <utility>
#include <vector>

#include "drone/rules/Board.h"
#include "engine/storage/Fields.h"

namespace drone {

/// A place on a board.
struct LevelNode {
    /// In metres from the middle of the board, as the player sees it: x to the right, y up the screen.
    engine::Vec2 position{0};
    /// The game opens every node before it looks for a route, so this says only how the board was made.
    bool isOpen = true;
    ENGINE_FIELDS(position, isOpen)

    bool operator==(const LevelNode&) const = default;
};

/// A path between two nodes. Whatever else it says, any drone may still take it to a neighbour: only the routes that
/// the enemies plan, and the route of the player's step, heed it.
struct LevelPath {
    int IDOfA = 0;
    int IDOfB = 0;
    /// What it adds to the length of a route.
    int cost = 1;
    /// Routes take it only from A to B.
    bool isOneWay = false;
    /// Routes never take it, and no line is drawn along it.
    bool isOpen = true;
    ENGINE_FIELDS(IDOfA, IDOfB, cost, isOneWay, isOpen)

    bool operator==(const LevelPath&) const = default;
    auto operator<=>(const LevelPath& other) const {
        return std::pair(IDOfA, IDOfB) <=> std::pair(other.IDOfA, other.IDOfB);
    }
};

/// One row of "drone/levels.json". A node's id is its place in `nodes`, counted from 1.
struct LevelLayout {
    std::vector<LevelNode> nodes;
    std::vector<LevelPath> paths;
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
