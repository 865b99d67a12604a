/*
 * Checks which steps a board allows to enemy, player and blocker, and how many moves the solver
 * needs to force a win. The tests turn a LevelLayout into a Board, mostly small hand-drawn ones,
 * and question it for a given Occupancy. Where several steps are equally good the board answers
 * with a set, so the expectations name the whole set. One test compares those sets with the route
 * search on random positions of the game's levels.
 */
#include <gtest/gtest.h>

#include "engine/timing/Random.h"
#include "puzzles/Solver.h"

namespace drone {
namespace {

using puzzles::Position;
using puzzles::Solver;

// Node IDs count from 1 to nodes, and the order of endNodes matters, because it decides between
// ends that are equally near.
Board BoardOf(int nodes, std::vector<LevelPath> paths, std::vector<int> endNodes) {
    return LevelLayout{std::vector<LevelNode>(nodes), std::move(paths), std::move(endNodes)}.MakeBoard();
}

//   5 - 3 - 1 - 2 - 4 - 6
//           |
//           7 - 8
Board Fork(std::vector<int> endNodes) {
    return BoardOf(8, {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {1, 7}, {7, 8}}, std::move(endNodes));
}

// A player's lock bends the route only when it is next to the enemy. With the end on 6 and the
// player on 4, the enemy on 1 still steps to 2; with the player on 2 it has no route left and may
// take 3 or 7. A blocker on 2 changes nothing.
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

//   1 - 2
//   |   |
//   3 - 4
TEST(Board, AnEnemyMayTakeAnyCheapestRouteThatHeedsItsPaths) {
    constexpr LevelPath kOneWayFrom2{.IDOfA = 2, .IDOfB = 1, .isOneWay = true};
    // A one-way path leads from IDOfA to IDOfB, so this one can be walked from 1 to 2 and the one
    // above cannot.
    constexpr LevelPath kOneWayTo2{.IDOfA = 1, .IDOfB = 2, .isOneWay = true};
    constexpr LevelPath kClosed{.IDOfA = 1, .IDOfB = 3, .isOpen = false};
    // By this path the way to 4 costs 3 + 1 = 4, against 1 + 1 = 2 by node 3.
    constexpr LevelPath kDear{.IDOfA = 1, .IDOfB = 2, .cost = 3};
    const struct {
        const char* name;
        LevelPath top;
        LevelPath left;
        NodeSet steps;
    } cases[] = {
        {"either way round a square", {1, 2}, {1, 3}, {2, 3}},
        {"not against a one-way path", kOneWayFrom2, {1, 3}, {3}},
        {"along a one-way path", kOneWayTo2, {1, 3}, {2, 3}},
        {"not along a closed path", {1, 2}, kClosed, {2}},
        {"not along a dear path", kDear, {1, 3}, {3}},
        {"to any neighbour when none leads on, across closed and one-way paths alike", kOneWayFrom2, kClosed, {2, 3}},
    };
    for (const auto& each : cases) {
        const Board board = BoardOf(4, {each.top, each.left, {2, 4}, {3, 4}}, {4});
        EXPECT_EQ(board.EnemySteps(1, {.enemyBlockedNodes = {1}}), each.steps) << each.name;
    }
}

//   1 ==(2)== 2 --- 5      The end 5, listed first, is as dear by 2 as by 3 and 6, but the second route is longer,
//   | \            |      and then the end 7 ranks before it.
//   |  3 --- 6 ----+
//   4 --- 7
TEST(Board, AnEnemyMayHeadForAnotherEndWhenItsRouteComesOutLonger) {
    const Board board = BoardOf(7, {{1, 2, 2}, {2, 5}, {1, 3}, {3, 6}, {6, 5}, {1, 4}, {4, 7}}, {5, 7});
    // Through 2 the route to 5 has three nodes, as many as the one to 7, and 5 is listed first, so
    // the step is 2. Through 3 and 6 it has four, so 7 is chosen and the step is 4. Node 3 is
    // therefore not expected, although a cheapest route to 5 runs through it.
    EXPECT_EQ(board.EnemySteps(1, {.enemyBlockedNodes = {1}}), (NodeSet{2, 4}));
}

TEST(Board, ThePlayersStepFollowsTheRouteToItsTarget) {
    //   1 -> 2, 1 - 3 - 4 - 2
    const Board board = BoardOf(4, {{.IDOfA = 2, .IDOfB = 1, .isOneWay = true}, {1, 3}, {3, 4}, {4, 2}}, {4});
    // The one-way path leads from 2 to 1. Node 2 is still offered to a player on 1 as a neighbour,
    // but the drone has to go round by 3 and 4 to reach it. The enemy on 4 stands on that detour,
    // and the solver counts one legal move, not two.
    EXPECT_EQ(board.GetPlayerCanMoveNodes(1, {}), (NodeSet{2, 3}));
    EXPECT_EQ(board.StraightSteps(1), NodeSet{3});
    EXPECT_EQ(board.StraightSteps(2), (NodeSet{1, 4}));
    EXPECT_EQ(board.PlayerRoute(1, 2), (MovePath{1, 3, 4, 2}));
    EXPECT_TRUE(puzzles::LegalMoves(board, Position::Of({1}, {4}, {})).size() == 1);
}

TEST(Board, TheGamesOwnSearchTakesAStepThatTheSolverForesaw) {
    engine::RandomStream dice(7);
    for (const LevelLayout& level : LevelLayout::All()) {
        const Board board = level.MakeBoard();
        for (int trial = 0; trial < 40; ++trial) {
            Occupancy occupancy;
            for (int drones = dice.Range(1, 6); drones > 0; --drones) {
                const int node = dice.Range(1, static_cast<int>(level.nodes.size()) + 1);
                // End nodes are left free, and a node drawn twice is simply in the set once, so a
                // trial may hold fewer locks than drones.
                if (!board.EndNodes().Contains(node)) {
                    (drones % 3 == 0 ? occupancy.playerBanNodes : occupancy.playerBlockedNodes).Add(node);
                }
            }
            const NodeSet free = board.Nodes() - occupancy.GetLockNideIds() - board.EndNodes();
            if (free.Empty()) continue;
            const int enemy = free.Pick([&](int min, int max) { return dice.Range(min, max); });
            occupancy.enemyBlockedNodes.Add(enemy);
            const NodeSet locked = occupancy.GetLockNideIds();
            const std::vector<MovePath> routes = board.EnemyRoutes(enemy, locked);
            const NodeSet foreseen = board.EnemySteps(enemy, occupancy);
            if (routes.empty()) {
                EXPECT_EQ(foreseen, board.GetNearByNodes(enemy) - locked);
            } else {
                // Index 0 of a route is the enemy's own node, so index 1 is its step. The foreseen
                // set may hold other steps that are just as good, hence Contains and not equality.
                EXPECT_TRUE(foreseen.Contains(Board::Preferred(routes, locked)[1]));
            }
        }
    }
}

TEST(Board, BlockersStopThePlayerButNotEachOther) {
    const Occupancy occupancy{.enemyBlockedNodes = {2}, .blockerBlockedNodes = {3}};
    // Of the neighbours 2, 3 and 7, the player is kept off both the enemy's and the blocker's
    // node, while a blocker is kept off the enemy's alone.
    EXPECT_EQ(Fork({7}).GetPlayerCanMoveNodes(1, occupancy), NodeSet{7});
    EXPECT_EQ(Fork({7}).BlockerSteps(1, occupancy), (NodeSet{3, 7}));
}

TEST(Solver, CountsOnlyWinsThatNeedNoLuck) {
    // From 5 the player drives the enemy down the corridor, into either of the dead ends 1 and 7.
    Solver corridor(BoardOf(7, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {2, 7}}, {6}));
    // The player goes to 4 and the enemy must fall back to 2; the player goes to 3 and it must
    // enter 1 or 7; the player goes to 2 and shuts it in. That is three moves, so a limit of 2
    // finds no win.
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
