/*
 * Searches the game as a contest: the player picks the move with the least need, and blockers and
 * enemies the answer with the greatest. One round passes from Need through the blockers and then
 * the enemies, and back to Need with a limit one lower. Bounds found on the way are kept by
 * position, so that ShortestWin can raise its limit step by step without starting over.
 */
#include "puzzles/Solver.h"

#include <algorithm>

namespace puzzles {
namespace {

// Four nodes take the low 32 bits, eight each, below the players' bits. Ids must stay under 256
// and the players' bits within 32, or two positions would share a key.
std::uint64_t KeyOf(const Position& position) {
    std::uint64_t key = position.players.Bits();
    for (const int node : {position.enemies[0], position.enemies[1], position.blockers[0], position.blockers[1]}) {
        key = key << 8 | static_cast<unsigned>(node);
    }
    return key;
}

}  // namespace

std::optional<int> Solver::ShortestWin(const Position& position, int limit) {
    for (int moves = 1; moves <= limit;) {
        const int need = Need(position, moves);
        if (need <= moves) return moves;
        // Smaller numbers are ruled out already: if asking with 1 gives 3, the next question is
        // with 3.
        moves = need;
    }
    return std::nullopt;
}

std::optional<Move> Solver::BestMove(const Position& position, int limit) {
    if (const std::optional<int> moves = ShortestWin(position, limit)) {
        for (const Move& move : LegalMoves(board, position)) {
            if (NeedAfterBlockers(position.After(move), 0, *moves - 1) < *moves) return move;
        }
    }
    return std::nullopt;
}

int Solver::Need(const Position& position, int limit) {
    if (limit == 0) return 1;
    // The recursion below adds entries to the map, but references to its elements survive that.
    Bounds& bounds = known[KeyOf(position)];
    if (bounds.atLeast > limit) return bounds.atLeast;
    if (bounds.atMost <= limit) return bounds.atMost;

    if (position.blockers[0] != 0) {
        // Blockers only ever take moves away from the player, so the far smaller game without them gives a bound.
        const int unhindered = Need({position.players, position.enemies}, limit);
        if (unhindered > limit) return bounds.atLeast = unhindered;
    }

    ++effort;
    int least = kNever;
    for (const Move& move : LegalMoves(board, position)) {
        least = std::min(least, 1 + NeedAfterBlockers(position.After(move), 0, limit - 1));
        if (least <= limit) return bounds.atMost = least;
    }
    // Every move failed, so the least of their bounds holds for the position; without a legal move
    // it stays kNever.
    return bounds.atLeast = least;
}

int Solver::NeedAfterBlockers(Position position, std::size_t index, int limit) {
    if (index == position.blockers.size() || position.blockers[index] == 0) {
        return NeedAfterEnemies(position, 0, false, limit);
    }
    const int node = position.blockers[index];
    int worst = 0;
    for (const int step : board.BlockerSteps(node, position.Occupied()) | NodeSet{node}) {
        position.blockers[index] = step;
        worst = std::max(worst, NeedAfterBlockers(position, index + 1, limit));
        // One answer beyond the limit refutes the move, and the others could only raise the
        // maximum.
        if (worst > limit) break;
    }
    return worst;
}

int Solver::NeedAfterEnemies(Position position, std::size_t index, bool hasAnyMoved, int limit) {
    if (index == position.enemies.size() || position.enemies[index] == 0) {
        // When no enemy could step the game is won, with 0 moves to go.
        return hasAnyMoved ? Need(position, limit) : 0;
    }
    const NodeSet steps = board.EnemySteps(position.enemies[index], position.Occupied());
    if (steps.Empty()) return NeedAfterEnemies(position, index + 1, hasAnyMoved, limit);
    if (!(steps & board.EndNodes()).Empty()) return kNever;

    int worst = 0;
    for (const int step : steps) {
        position.enemies[index] = step;
        worst = std::max(worst, NeedAfterEnemies(position, index + 1, true, limit));
        if (worst > limit) break;
    }
    return worst;
}

}  // namespace puzzles
