// GameplayController: the player's step, the blockers' and the enemies' answer, winning and losing.

#include "drone/board/GameplayController.h"
#include "drone/board/GameplayLevel.h"
#include "drone/board/MoveLog.h"
#include "drone/display/GameplayUIController.h"
#include "drone/stores/CenterGameData.h"
#include "drone/stores/CenterPlayerData.h"
#include "engine/Log.h"
#include "engine/timing/Random.h"
#include "engine/timing/Time.h"

namespace drone {
namespace {

using engine::Random;

// A draw of 79 moves the blocker, a draw of 80 leaves it where it is.
constexpr int kBlockerStepPercent = 80;
constexpr float kWinPopupDelay = 1;
constexpr float kLosePopupDelay = 2;

// The set must not be empty; both callers check that beforehand.
int AnyOf(NodeSet nodes) {
    return nodes.Pick([](int min, int max) { return Random::Range(min, max); });
}

}  // namespace

// The histories grow only when the turn comes to the player, and by one entry for every drone,
// moved or not. That keeps them equally long, so one Undo takes all of them back by the same turn.
void GameplayController::SetMoveTurn(MoveTurn turn) {
    moveTurn = turn;
    if (turn != MoveTurn::Player) return;
    for (PlayerStat& player : playerStats) player.historyNodes.push_back(player.currentNode);
    for (EnemyStat& enemy : enemyStats) enemy.historyNodes.push_back(enemy.currentNode);
}

// Runs a whole round: the player's step, the blockers, the enemies, and back to the player. A tap
// on a distant target moves the drone by one node only: from 3 to 5 by way of 4, it stops on 4.
Routine GameplayController::MovePlayer(PlayerStat* playerStat, int toNodeId) {
    engine::log::Info("MovePlayer");
    // Taking the turn away at once keeps further taps, bans and undos out until the round is over.
    SetMoveTurn(MoveTurn::Blocker);
    const int from = playerStat->currentNode;
    const MovePath route = board->PlayerRoute(from, toNodeId);
    movelog::PlayerRoute(from, toNodeId, route);
    // A closed or one-way path may leave no route, or one that begins where no drone of the player's may go.
    const int step = route.size() >= 2 ? route[1] : 0;
    // A step of 0 means there is none, and fails this test as long as no node has that id.
    if (!board->GetPlayerCanMoveNodes(from, Occupied()).Contains(step)) {
        // Set directly rather than through SetMoveTurn, which would add a history entry for a turn
        // that was never played.
        moveTurn = MoveTurn::Player;
        ResetSelectedPlayerStat();
        happened.Emit(BoardEvent::NoWay, PositionOf(toNodeId));
        co_return;
    }
    playedLook = playerStat->look;
    co_await FollowPath(playerStat, step, BoardEvent::PlayerStep);
    ++moveAmount;
    ResetSelectedPlayerStat();
    if (!blockerStats.empty()) co_await DoBlocker();
    SetMoveTurn(MoveTurn::Enemy);
    co_await DoEnemy();
    ++moveAmount;
    // Also reached after a win or a loss; then `state` keeps the board from taking taps.
    SetMoveTurn(MoveTurn::Player);
}

Routine GameplayController::DoBlocker() {
    engine::log::Info("DoBlocker");
    for (BlockerStat& blocker : blockerStats) {
        movelog::NoRoute();
        // Asked again for each blocker, so that it sees where the ones before it have gone.
        const NodeSet steps = board->BlockerSteps(blocker.currentNode, Occupied());
        if (steps.Empty() || Random::Range(0, 100) >= kBlockerStepPercent) continue;
        const int step = AnyOf(steps);
        movelog::Wander(step);
        co_await FollowPath(&blocker, step, BoardEvent::BlockerStep);
        engine::log::Info("Blocker on move pos");
    }
}

// Moves the enemies one after another. The player wins when not one of them can move: a single
// enemy with a free neighbour keeps the level going, even if the rest are trapped.
Routine GameplayController::DoEnemy() {
    engine::log::Info("DoEnemy");
    bool hasAnyMoved = false;
    bool hasAnyArrived = false;
    for (EnemyStat& enemy : enemyStats) {
        const NodeSet locked = Occupied().GetLockNideIds();
        const std::vector<MovePath> routes = board->EnemyRoutes(enemy.currentNode, locked);
        movelog::EnemyRoutes(routes, locked);
        const NodeSet free = board->GetNearByNodes(enemy.currentNode) - locked;
        // An enemy cut off from the end nodes still wanders while a neighbour is free. Past this
        // line, no routes means that `free` has a node for AnyOf.
        if (routes.empty() && free.Empty()) continue;
        hasAnyMoved = true;
        // Entry 0 of a route is the enemy's own node, so entry 1 is its next step.
        const int step = routes.empty() ? AnyOf(free) : Board::Preferred(routes, locked)[1];
        if (routes.empty()) movelog::Wander(step);
        co_await FollowPath(&enemy, step, BoardEvent::EnemyStep);
        engine::log::Info("Enemy on move pos");
        if (CheckEndNodesContains(enemy.currentNode)) {
            hasAnyArrived = true;
            Lose();
        }
    }
    // Only now, or a step still to come would pull its enemy back from the capital.
    if (hasAnyArrived) Start(LoseDestroyCapital());
    if (!hasAnyMoved) Win();
}

Routine GameplayController::FollowPath(DroneStat* drone, int toNodeId, BoardEvent event) {
    engine::log::Info("FollowPath node count = 2");
    // Claimed before the flight, so that Occupied already counts the target as taken and the node
    // left behind as free.
    drone->currentNode = toNodeId;
    const Vec3 target = PositionOf(toNodeId);
    Vec3 at = drone->object->Position();
    happened.Emit(event, at);
    // Ends because MoveTowards returns the target itself once it is within reach, so `moveSpeed`
    // must be above 0. At 5 metres a second, a path of 2 metres takes about 0.4 seconds.
    while (at != target) {
        at = engine::MoveTowards(at, target, moveSpeed * engine::Time::Delta());
        drone->object->SetPosition(at);
        co_await engine::NextFrame();
    }
    happened.Emit(BoardEvent::Landed, target);
}

Routine GameplayController::Converge(const std::vector<DroneStat>* drones, Vec3 target, float seconds) {
    for (const DroneStat& drone : *drones) {
        // The tweens all start together, and the single wait below covers them all. Only the
        // objects move; `currentNode` stays as it was.
        Play(engine::tween::Move(drone.object, target, seconds).WithEase(engine::Ease::Linear));
    }
    co_await engine::Seconds(seconds);
}

void GameplayController::Win() {
    engine::log::Info("Win");
    // Keeps a win from being paid twice, or after a loss.
    if (!IsPlaying()) return;
    state = State::Won;
    moveAmount = 0;
    // Paid with the win rather than when the popup shows it, so that no moment lies between them in which the game
    // could end. The coins go first: should it end between the two files, the level is won again, not lost.
    CenterPlayerData::Instance()->AddCoin(WinCoins());
    CenterGameData& progress = *CenterGameData::Instance();
    // The second argument is the index of the last level: 9 when there are ten.
    progress.UnlockNextLevel(progress.playLevel,
                             static_cast<int>(LevelController::Instance()->gameplayLevels.size()) - 1);
    // The catch takes two waits of half a second, so it ends about when the popup appears.
    Start(WinCatching());
    Invoke("ActiveWinUI", kWinPopupDelay, [] { GameplayUIController::Instance()->ActiveWinUI(true); });
}

void GameplayController::Lose() {
    engine::log::Info("Lose");
    // Both the clock and an arriving enemy lead here, and several enemies may arrive in one turn;
    // only the first call counts.
    if (IsWiner() || IsLoser()) return;
    state = State::Lost;
    moveAmount = 0;
    // An enemy may arrive under the time-out popup, and then there is nothing left to buy time for.
    GameplayUIController::Instance()->ActiveTimeOutUI(false);
    Invoke("ActiveLoseUI", kLosePopupDelay, [] { GameplayUIController::Instance()->ActiveLoseUI(true); });
    happened.Emit(BoardEvent::Lost, {});
}

Routine GameplayController::WinCatching() {
    const auto hide = [this](const DroneStat& drone, BoardEvent event) {
        // The first enemy is hidden ahead of the others, and this check keeps the last loop from
        // reporting it twice.
        if (!drone.object->ActiveSelf()) return;
        drone.object->SetActive(false);
        happened.Emit(event, drone.object->Position());
    };
    // Needs at least one enemy on the level, since `at` throws on an empty list.
    const Vec3 target = enemyStats.at(0).object->Position();
    happened.Emit(BoardEvent::Won, target);
    co_await Converge(&playerStats, target, 0.5f);
    hide(enemyStats[0], BoardEvent::Caught);
    co_await engine::Seconds(0.5f);
    for (const PlayerStat& player : playerStats) hide(player, BoardEvent::Vanished);
    for (const EnemyStat& enemy : enemyStats) hide(enemy, BoardEvent::Caught);
}

Routine GameplayController::LoseDestroyCapital() {
    // Keeps the capital's height and depth but sets x to 0: a capital at (2, 1, 8) gives (0, 1,
    // 8). Every enemy flies there, not just the one that got through.
    const Vec3 target = selectedLevel->capitalGO->Position() * Vec3(0, 1, 1);
    co_await Converge(&enemyStats, target, 1);
    happened.Emit(BoardEvent::CapitalHit, target);
}

}  // namespace drone
