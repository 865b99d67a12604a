#pragma once

namespace puzzles {

inline constexpr int kLevelCount = 100;

/// What a level must have.
struct Brief {
    int nodes = 0;
    int players = 0;
    int enemies = 0;
    int blockers = 0;
    int endNodes = 0;
    /// Paths that routes take only one way, and paths that they never take.
    int oneWayPaths = 0;
    int closedPaths = 0;
    int shortestWin = 0;
    /// The least that CarelessLosses may be.
    float carelessLosses = 0;
};

/// How the puzzle grows, by level number. The first level is drawn by hand instead.
Brief BriefOf(int level);

}  // namespace puzzles
