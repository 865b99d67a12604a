#pragma once

#include <array>

#include "drone/rules/LevelLayout.h"

namespace puzzles {

using drone::Board;
using drone::LevelLayout;
using drone::NodeSet;

struct Move {
    int from = 0;
    int to = 0;
};

/// Where the drones stand in a game without bans.
struct Position {
    /// Nodes in the order of moving, with 0 for a drone that the level doesn't have.
    using Pair = std::array<int, 2>;

    NodeSet players;
    Pair enemies{};
    Pair blockers{};

    /// Throws when there are more than two enemies or blockers.
    static Position Of(const std::vector<int>& players, const std::vector<int>& enemies,
                       const std::vector<int>& blockers);
    static Position StartOf(const LevelLayout& level);

    drone::Occupancy Occupied() const { return {players, {enemies[0], enemies[1]}, {blockers[0], blockers[1]}}; }

    Position After(Move move) const {
        Position next = *this;
        next.players.Remove(move.from);
        next.players.Add(move.to);
        return next;
    }
};

/// The taps that are sure to take a drone where they aim.
std::vector<Move> LegalMoves(const Board& board, const Position& position);
/// How many steps lead from `node` to the nearest of `goals`, with nobody in the way but `avoided`; -1 when none do.
int StepsBetween(const Board& board, int node, NodeSet goals, NodeSet avoided = {});

}  // namespace puzzles
