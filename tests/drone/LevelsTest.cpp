#include <gtest/gtest.h>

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
        EXPECT_TRUE(drawings.insert(json::Write(LevelLayout{level.nodes, level.paths})).second) << "repeats a board";

        Solver solver(level.MakeBoard());
        EXPECT_EQ(solver.ShortestWin(Position::StartOf(level), level.shortestWin), level.shortestWin);
        EXPECT_LE(solver.Effort(), Solver::kProofEffort);
        EXPECT_GE(level.shortestWin, longestWin);
        longestWin = level.shortestWin;
        EXPECT_GE(CarelessLosses(solver.Rules(), Position::StartOf(level)), BriefOf(number).carelessLosses);
    }
    EXPECT_GE(longestWin, 10);
}

TEST(Levels, TheGeneratorMeetsItsBriefWithAnySeed) {
    const LevelLayout level = GenerateLevels(16, 77).back();
    EXPECT_TRUE(IsDrawnClearly(level));
    EXPECT_EQ(std::ssize(level.blockerSpawnNodes), BriefOf(16).blockers);
    EXPECT_EQ(Solver(level.MakeBoard()).ShortestWin(Position::StartOf(level), 20), BriefOf(16).shortestWin);
}

TEST(Levels, ABadRowIsRefused) {
    const std::function<void(LevelLayout&)> faults[] = {
        [](LevelLayout& level) { level.paths[0][1] = 6; },
        [](LevelLayout& level) { level.endNodes[0] = 0; },
        [](LevelLayout& level) { level.blockerSpawnNodes = level.playerSpawnNodes; },
        [](LevelLayout& level) { level.enemySpawnNodes.clear(); },
        [](LevelLayout& level) { level.nodes.resize(32); },
    };
    for (const auto& spoil : faults) {
        LevelLayout level = LevelLayout::All().at(0);
        spoil(level);
        EXPECT_THROW(json::Read(json::Write(level), level, json::Strictness::Strict), engine::DataError);
    }
}

}  // namespace
}  // namespace puzzles
