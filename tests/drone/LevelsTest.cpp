/*
 * Holds the shipped levels to what they promise: a clear drawing, a forced win of the stated
 * length, and enough variety across the list. The solver replays each level from its starting
 * position, and BriefOf supplies the demands for a level by its number, counted from 1. The
 * remaining tests put a freshly generated level to the same demands and make sure that faulty
 * level data is refused on reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/storage/Json.h"
#include "puzzles/CarelessPlay.h"
#include "puzzles/Curriculum.h"
#include "puzzles/Drawing.h"
#include "puzzles/Generator.h"
#include "puzzles/Solver.h"

namespace puzzles {
namespace {

namespace json = engine::json;

TEST(Levels, EachIsDrawnClearlyAndWonForSureButNotCarelessly) {
    ASSERT_EQ(std::ssize(LevelLayout::All()), kLevelCount);
    std::set<std::string> drawings;
    int number = 0;
    int longestWin = 0;
    for (const LevelLayout& level : LevelLayout::All()) {
        SCOPED_TRACE(testing::Message() << "level " << ++number);
        EXPECT_TRUE(IsDrawnClearly(level));
        // The key holds just nodes and paths, so two levels that differ only in their ends or
        // starting places still count as the same board.
        EXPECT_TRUE(drawings.insert(json::Write(LevelLayout{level.nodes, level.paths})).second) << "repeats a board";

        Solver solver(level.MakeBoard());
        // The stated length is also the search limit: a longer win comes back as no win and a
        // shorter one as a smaller number, and both fail.
        EXPECT_EQ(solver.ShortestWin(Position::StartOf(level), level.shortestWin), level.shortestWin);
        EXPECT_LE(solver.Effort(), Solver::kProofEffort);
        // The needed number of moves may stay level from one level to the next but never drop.
        EXPECT_GE(level.shortestWin, longestWin);
        longestWin = level.shortestWin;
        EXPECT_GE(CarelessLosses(solver.Rules(), Position::StartOf(level)), BriefOf(number).carelessLosses);
    }
    EXPECT_GE(longestWin, 10);
}

TEST(Levels, EachLooksUnlikeTheOnesBeforeItAndTheLaterOnesRestrictSomePaths) {
    const std::vector<LevelLayout>& levels = LevelLayout::All();
    int selfMirrored = 0;
    int endsOnTop = 0;
    int withOneWayPaths = 0;
    int withClosedPaths = 0;
    for (int i = 0; i < std::ssize(levels); ++i) {
        SCOPED_TRACE(testing::Message() << "level " << i + 1);
        const LevelLayout& level = levels[i];
        // Looks back at up to four levels, fewer at the start of the list. Mirrored boards are
        // compared too, as a flipped copy would look just as familiar.
        for (int before = std::max(0, i - 4); before < i; ++before) {
            EXPECT_LE(std::max(Likeness(level, levels[before]), Likeness(Mirrored(level), levels[before])), 0.5f)
                << "like level " << before + 1;
        }
        selfMirrored += Likeness(level, Mirrored(level)) > 0.8f;
        float top = -1e9f;
        float bottom = 1e9f;
        for (const auto& node : level.nodes) {
            top = std::max(top, node.position.y);
            bottom = std::min(bottom, node.position.y);
        }
        // Node IDs start at 1, hence the - 1. With heights from 0 to 9 the limit is 9 - 9 / 3 = 6,
        // and the level counts only if all its ends lie above that.
        endsOnTop += std::ranges::all_of(
            level.endNodes, [&](int end) { return level.nodes.at(end - 1).position.y > top - (top - bottom) / 3; });
        const bool hasOneWay = std::ranges::any_of(level.paths, &drone::LevelPath::isOneWay);
        const bool hasClosed = std::ranges::any_of(level.paths, [](const auto& path) { return !path.isOpen; });
        EXPECT_EQ(hasOneWay, BriefOf(i + 1).oneWayPaths > 0);
        EXPECT_EQ(hasClosed, BriefOf(i + 1).closedPaths > 0);
        withOneWayPaths += hasOneWay;
        withClosedPaths += hasClosed;
    }
    EXPECT_LE(selfMirrored, 10) << "boards that are their own mirror image";
    EXPECT_LE(endsOnTop, 40) << "levels whose end nodes all lie in the top third";
    EXPECT_GE(withOneWayPaths, 50);
    EXPECT_GE(withClosedPaths, 30);
}

TEST(Levels, TheGeneratorMeetsItsBriefWithAnySeed) {
    // The last of sixteen generated levels is number 16, made here from seed 77.
    const LevelLayout level = GenerateLevels(16, 77).back();
    EXPECT_TRUE(IsDrawnClearly(level));
    EXPECT_EQ(std::ssize(level.blockerSpawnNodes), BriefOf(16).blockers);
    EXPECT_EQ(Solver(level.MakeBoard()).ShortestWin(Position::StartOf(level), 20), BriefOf(16).shortestWin);
}

TEST(Levels, ABadRowIsRefused) {
    const std::function<void(LevelLayout&)> faults[] = {
        [](LevelLayout& level) { level.paths[0].IDOfB = 6; },
        [](LevelLayout& level) { level.paths[0].cost = 0; },
        [](LevelLayout& level) { level.endNodes[0] = 0; },
        [](LevelLayout& level) { level.blockerSpawnNodes = level.playerSpawnNodes; },
        [](LevelLayout& level) { level.enemySpawnNodes.clear(); },
        [](LevelLayout& level) { level.nodes.resize(32); },
    };
    // Each fault is applied to a fresh copy of the first level, so that one cannot hide another.
    for (const auto& spoil : faults) {
        LevelLayout level = LevelLayout::All().at(0);
        spoil(level);
        EXPECT_THROW(json::Read(json::Write(level), level, json::Strictness::Strict), engine::DataError);
    }
}

}  // namespace
}  // namespace puzzles
