#pragma once

#include <optional>
#include <unordered_map>

#include "puzzles/Position.h"

namespace puzzles {

/// Finds wins that need no ads and no luck: wherever the game would throw dice (a blocker's step, an enemy without a
/// route) it assumes the worst. What it learns about a board serves all later questions.
class Solver {
public:
    /// Every shipped level is proven by looking at no more positions than this.
    static constexpr int kProofEffort = 60'000;

    explicit Solver(Board board) : board(std::move(board)) {}

    /// The fewest moves that are sure to win, if that is at most `limit`.
    std::optional<int> ShortestWin(const Position& position, int limit);
    /// The first move of such a win.
    std::optional<Move> BestMove(const Position& position, int limit);

    const Board& Rules() const { return board; }
    /// How many times it has tried the moves of a position.
    int Effort() const { return effort; }

private:
    static constexpr int kNever = 1000;

    /// What is known of the number of moves that a position needs.
    struct Bounds {
        int atLeast = 1;
        int atMost = kNever;
    };

    // Each of these answers with a number up to `limit` when that many moves are sure to win, and otherwise with a
    // larger one, below which there is no such win.
    int Need(const Position& position, int limit);
    /// The blockers answer, from the one at `index` on, and then the enemies.
    int NeedAfterBlockers(Position position, std::size_t index, int limit);
    int NeedAfterEnemies(Position position, std::size_t index, bool hasAnyMoved, int limit);

    Board board;
    std::unordered_map<std::uint64_t, Bounds> known;
    int effort = 0;
};

}  // namespace puzzles
