/*
 * Plays a puzzle level by asking the solver for a move, tapping it out on the board and waiting
 * for the turn to end. The position is read afresh from the game before each move, so the enemies'
 * answers are taken into account. The solver itself is built once per call from the level's
 * layout.
 */
#include "playtest/Pilot.h"

#include "drone/board/GameplayController.h"
#include "drone/board/GameplayLevel.h"
#include "drone/board/GameplayNode.h"
#include "drone/stores/CenterGameData.h"
#include "engine/render/Camera.h"
#include "playtest/Controls.h"
#include "puzzles/Solver.h"

namespace playtest {
namespace {

using drone::GameplayController;

std::vector<int> NodesOf(const std::vector<drone::DroneStat>& drones) {
    std::vector<int> nodes;
    nodes.reserve(drones.size());
    for (const drone::DroneStat& drone : drones) nodes.push_back(drone.currentNode);
    return nodes;
}

}  // namespace

void PreparePuzzle(Bot& bot, int level) {
    bot.LaunchInto("Home");
    // Levels are numbered from 1 for the caller and from 0 in the store, so level 5 is saved as 4.
    drone::CenterGameData::Instance()->SetUnlockedLevel(level - 1);
    drone::CenterGameData::Instance()->SetPlayLevel(level - 1);
    bot.Quit();
}

void TapNode(Bot& bot, int node) {
    bot.Tap(engine::Camera::Main()->WorldToScreen(GameplayController::Instance()->GetSpawnedNode(node)->Position()));
}

void MoveDrone(Bot& bot, int from, int to) {
    const auto game = GameplayController::Instance();
    TapNode(bot, from);
    TapNode(bot, to);
    // Has to come before the wait: if the tap was refused, the board would still take taps and the
    // wait would end at once.
    bot.Expect(game->Occupied().playerBlockedNodes.Contains(to),
               fmt::format("the drone on {} sets off for {}", from, to));
    // A win or a loss ends the wait too, as the board need not take taps after the last turn.
    bot.WaitUntil("the turn is over", [&] { return game->TakesTaps() || game->IsWiner() || game->IsLoser(); });
}

void PlayWell(Bot& bot, int moves) {
    const auto game = GameplayController::Instance();
    const drone::LevelLayout& layout = game->SelectedLevel()->layout;
    puzzles::Solver solver(layout.MakeBoard());
    for (int made = 0; made < moves && !game->IsWiner(); ++made) {
        const auto position = puzzles::Position::Of(NodesOf(game->PlayerStats()), NodesOf(game->EnemyStats()),
                                                    NodesOf(game->BlockerStats()));
        // The solver gets the number of moves still left: with a shortest win of 5 and 2 moves
        // made, it has 3.
        const std::optional<puzzles::Move> move = solver.BestMove(position, layout.shortestWin - made);
        if (!move) bot.Fail(fmt::format("level {} goes as the solver foresaw", game->SelectedLevel()->levelIndex + 1));
        MoveDrone(bot, move->from, move->to);
    }
}

void WinLevel(Bot& bot) {
    PlayWell(bot, GameplayController::Instance()->SelectedLevel()->layout.shortestWin);
    WaitUntilShown(bot, "Win");
}

}  // namespace playtest
