/*
 * Estimates how forgiving a board is by playing it many times with random choices. Each turn the
 * player moves first, then the enemies, until an enemy reaches an end node or the game stalls.
 */
#include "puzzles/CarelessPlay.h"

#include "engine/timing/Random.h"

namespace puzzles {
namespace {

// With 40 games the share moves in steps of 0.025: 30 losses give 0.75.
constexpr int kGames = 40;
constexpr int kLongestGame = 60;

Move Chase(const Board& board, const Position& position, const std::vector<Move>& moves, engine::RandomStream& dice) {
    const NodeSet enemies = position.Occupied().enemyBlockedNodes;
    std::vector<Move> closer;
    for (const Move& move : moves) {
        if (StepsBetween(board, move.to, enemies) < StepsBetween(board, move.from, enemies)) closer.push_back(move);
    }
    // When no move gets closer, any legal one will do.
    return dice.Pick(closer.empty() ? moves : closer);
}

bool IsLost(const Board& board, Position position, engine::RandomStream& dice) {
    for (int turn = 0; turn < kLongestGame; ++turn) {
        const std::vector<Move> moves = LegalMoves(board, position);
        if (moves.empty()) break;
        position = position.After(Chase(board, position, moves, dice));

        const Position::Pair before = position.enemies;
        for (int& enemy : position.enemies) {
            // Occupied is asked anew for each enemy, so the second sees where the first has just
            // gone.
            const NodeSet steps = board.EnemySteps(enemy, position.Occupied());
            if (!steps.Empty()) enemy = steps.Pick([&](int min, int max) { return dice.Range(min, max); });
            if (board.EndNodes().Contains(enemy)) return true;
        }
        if (position.enemies == before) break;
    }
    return false;
}

}  // namespace

float CarelessLosses(const Board& board, const Position& start) {
    // The fixed seed gives the same board the same share on every run, while the games differ
    // because they share one stream.
    engine::RandomStream dice(1);
    int losses = 0;
    for (int game = 0; game < kGames; ++game) losses += IsLost(board, start, dice);
    return static_cast<float>(losses) / kGames;
}

}  // namespace puzzles
