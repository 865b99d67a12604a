#include "puzzles/Curriculum.h"

#include <algorithm>
#include <array>

namespace puzzles {
namespace {

/// The first level of each length of win, from two moves up.
constexpr std::array kLongerWinFrom{2, 4, 8, 14, 22, 32, 44, 58, 74, 90};

}  // namespace

Brief BriefOf(int level) {
    Brief brief;
    brief.nodes = level < 20 ? 6 + level * 2 / 5 : std::min(24, 14 + (level - 20) / 7);
    // A new thing comes alone, and from then on now and again, so that neighbouring levels differ.
    brief.enemies = level >= 25 && (level % 3 == 1 || (level >= 60 && level % 3 == 2)) ? 2 : 1;
    brief.players = level < 3 ? 1 : level < 11 ? 2 : level < 40 && level % 3 == 0 ? 2 : 3;
    if (brief.enemies == 2 && level >= 45 && level % 4 != 1) brief.players = 4;
    brief.blockers = level >= 16 && level % 2 == 0 ? 1 : 0;
    if (level >= 50 && level % 10 == 0) brief.blockers = 2;
    brief.endNodes = level < 7 ? 1 : level < 35 ? 1 + level % 2 : 2 + (level % 5 % 2 == 0);
    brief.oneWayPaths = level < 30 ? 0 : level < 55 ? 1 + (level % 4 == 3) : level < 80 ? 2 : 3;
    brief.closedPaths = level < 40 ? 0 : (level % 3 != 1) + (level >= 75 && level % 2 == 0);
    brief.shortestWin = 1 + static_cast<int>(std::ranges::upper_bound(kLongerWinFrom, level) - kLongerWinFrom.begin());
    brief.carelessLosses = level < 5 ? 0 : level < 15 ? 0.4f : 0.75f;
    return brief;
}

}  // namespace puzzles
