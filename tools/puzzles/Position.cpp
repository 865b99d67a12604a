/*
 * Packs lists of node ids into the fixed-size positions that the solver searches, lists the taps
 * open to the player there, and measures distances on the bare board.
 */
#include "puzzles/Position.h"

#include <algorithm>
#include <stdexcept>

namespace puzzles {
namespace {

Position::Pair PairOf(const std::vector<int>& nodes) {
    Position::Pair pair{};
    if (nodes.size() > pair.size()) throw std::length_error("the solver follows two enemies and two blockers at most");
    // Filled from the front, so the first 0 marks the end: {7} becomes {7, 0}, and the solver
    // stops at the 0.
    std::ranges::copy(nodes, pair.begin());
    return pair;
}

}  // namespace

Position Position::Of(const std::vector<int>& players, const std::vector<int>& enemies,
                      const std::vector<int>& blockers) {
    Position position{.enemies = PairOf(enemies), .blockers = PairOf(blockers)};
    for (const int node : players) position.players.Add(node);
    return position;
}

Position Position::StartOf(const LevelLayout& level) {
    return Of(level.playerSpawnNodes, level.enemySpawnNodes, level.blockerSpawnNodes);
}

std::vector<Move> LegalMoves(const Board& board, const Position& position) {
    std::vector<Move> moves;
    moves.reserve(16);
    const drone::Occupancy occupancy = position.Occupied();
    for (const int from : position.players) {
        // A tap that might send the drone elsewhere is left out: a win without it is a win all the same.
        const NodeSet targets = board.GetPlayerCanMoveNodes(from, occupancy) & board.StraightSteps(from);
        for (const int to : targets) moves.push_back({from, to});
    }
    return moves;
}

// Floods outwards one step a round. A `node` that is itself a goal gives 0, even if it is in
// `avoided`.
int StepsBetween(const Board& board, int node, NodeSet goals, NodeSet avoided) {
    NodeSet reached{node};
    for (int steps = 0; steps < board.Nodes().Count(); ++steps) {
        if (!(reached & goals).Empty()) return steps;
        // The loop runs over a copy, so that nodes added in this round are first stepped from in
        // the next.
        for (const int each : NodeSet(reached)) reached = reached | (board.GetNearByNodes(each) - avoided);
    }
    return -1;
}

}  // namespace puzzles
