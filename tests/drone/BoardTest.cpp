#include <gtest/gtest.h>

#include "puzzles/Solver.h"

namespace drone {
namespace {

using puzzles::Position;
using puzzles::Solver;

Board BoardOf(int nodes, std::vector<std::vector<int>> paths, std::vector<int> endNodes) {
    return LevelLayout{std::vector<engine::Vec2>(nodes), std::move(paths), std::move(endNodes)}.MakeBoard();
}

//   5 - 3 - 1 - 2 - 4 - 6
//           |
//           7 - 8
Board Fork(std::vector<int> endNodes) {
    return BoardOf(8, {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {1, 7}, {7, 8}}, std::move(endNodes));
}

TEST(Board, AnEnemyChoosesItsStep) {
    const struct {
        const char* name;
        std::vector<int> endNodes;
        Occupancy others;
        NodeSet steps;
    } cases[] = {
        {"the nearer end", {6, 5}, {}, {3}},
        {"the end listed first, of two as near", {5, 4}, {}, {3}},
        {"the end listed first, the other way round", {4, 5}, {}, {2}},
        {"a free end before a nearer one that is held", {5, 6}, {.playerBlockedNodes = {5}}, {2}},
        {"a free end before a banned one", {5, 6}, {.playerBanNodes = {5}}, {2}},
        {"a held end when there is no other", {5}, {.playerBlockedNodes = {5}}, {3}},
        {"straight at a lock that is not beside it", {6}, {.playerBlockedNodes = {4}}, {2}},
        {"over a blocker", {6}, {.blockerBlockedNodes = {2}}, {2}},
        {"any free neighbour without a route", {6}, {.playerBlockedNodes = {2}}, {3, 7}},
        {"nowhere when trapped", {6}, {.playerBlockedNodes = {2}, .enemyBlockedNodes = {3}, .playerBanNodes = {7}}, {}},
    };
    for (const auto& each : cases) {
        Occupancy occupancy = each.others;
        occupancy.enemyBlockedNodes.Add(1);
        const Board board = Fork(each.endNodes);
        // An earlier answer for the same node must not be given again.
        board.EnemySteps(1, {.enemyBlockedNodes = {1}});
        EXPECT_EQ(board.EnemySteps(1, occupancy).Bits(), each.steps.Bits()) << each.name;
    }
}

TEST(Board, BlockersStopThePlayerButNotEachOther) {
    const Occupancy occupancy{.enemyBlockedNodes = {2}, .blockerBlockedNodes = {3}};
    EXPECT_EQ(Fork({7}).GetPlayerCanMoveNodes(1, occupancy), NodeSet{7});
    EXPECT_EQ(Fork({7}).BlockerSteps(1, occupancy), (NodeSet{3, 7}));
}

TEST(Solver, CountsOnlyWinsThatNeedNoLuck) {
    // From 5 the player drives the enemy down the corridor, into either of the dead ends 1 and 7.
    Solver corridor(BoardOf(7, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {2, 7}}, {6}));
    EXPECT_EQ(corridor.ShortestWin(Position::Of({5}, {3}, {}), 9), 3);
    EXPECT_EQ(corridor.ShortestWin(Position::Of({5}, {3}, {}), 2), std::nullopt);
    // A blocker in there may settle on 2, the one node that shuts them.
    EXPECT_EQ(corridor.ShortestWin(Position::Of({5}, {3}, {7}), 9), std::nullopt);

    // In a loop the enemy can always dodge a single drone.
    Solver loop(BoardOf(7, {{1, 3}, {2, 3}, {1, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}, {7}));
    EXPECT_EQ(loop.ShortestWin(Position::Of({5}, {3}, {}), 12), std::nullopt);
}

}  // namespace
}  // namespace drone
