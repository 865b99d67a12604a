#pragma once

#include <memory>

#include "drone/Forward.h"
#include "drone/rules/Board.h"

namespace drone {

struct LevelData;

enum class MoveTurn { Player, Enemy, Blocker };

/// One drone on the board.
struct DroneStat {
    Ref<Object> object;
    /// It changes as a step begins, before the object has moved.
    int currentNode = 0;
    /// Where it stood at the start of each of the player's turns. Blockers keep none.
    std::vector<int> historyNodes;
    /// Which of `playerDronePrefabs` a drone of the player's wears.
    int look = 0;
};
/// The three kinds share one record.
using PlayerStat = DroneStat;
using EnemyStat = DroneStat;
using BlockerStat = DroneStat;

/// What the scene may want to be seen and heard.
enum class BoardEvent {
    Selected,
    /// A tap on a target that no route the drone may take leads to: it stays.
    NoWay,
    PlayerStep,
    BlockerStep,
    EnemyStep,
    Landed,
    Banned,
    Undone,
    TimedOut,
    Won,
    /// An enemy or a drone of the player's vanishes at the end of the catch.
    Caught,
    Vanished,
    Lost,
    CapitalHit,
};

/// Plays one level: it sets the board up, takes the player's taps, runs the turns by the Board's rules, keeps the clock
/// and ends the level.
class GameplayController : public QuietSingleton<GameplayController> {
public:
    /// In metres a second.
    float moveSpeed = 5;
    float gameTime = 180;
    Ref<Object> nodeContainer;
    Ref<Object> droneContainer;
    Template gameplayNodePrefab;
    /// No look is used twice until all have been.
    std::vector<Template> playerDronePrefabs;
    Template enemyDronePrefab;
    Template blockerDronePrefab;

    engine::Signal<const GameplayLevel&> levelStarted;
    engine::Signal<BoardEvent, Vec3> happened;

    /// Empty until the first frame.
    Ref<GameplayLevel> SelectedLevel() const { return selectedLevel; }
    const std::vector<PlayerStat>& PlayerStats() const { return playerStats; }
    const std::vector<EnemyStat>& EnemyStats() const { return enemyStats; }
    const std::vector<BlockerStat>& BlockerStats() const { return blockerStats; }
    /// Empty when there is no such node.
    Ref<GameplayNode> GetSpawnedNode(int id) const;
    Occupancy Occupied() const;
    bool CheckEndNodesContains(int nodeId) const { return board->EndNodes().Contains(nodeId); }
    /// 0 unless a drone is selected and shown so.
    int SelectedNode() const { return isSelectionShown ? selectedPlayerStat->currentNode : 0; }

    bool IsWiner() const { return state == State::Won; }
    /// The look of the player's drone that moved last, or of their first before any has.
    int PlayedLook() const { return playedLook; }
    bool IsLoser() const { return state == State::Lost; }
    /// Whether the clock is running.
    bool IsPlaying() const { return state == State::Playing; }
    /// Whether the board is waiting for the player.
    bool TakesTaps() const { return IsPlaying() && moveTurn == MoveTurn::Player; }
    bool IsBanNodeSelecting() const { return banNodeSelecting; }
    float CurGameTime() const { return curGameTime; }

    int GetWinCoin() const;
    int GetWinReplayCoin() const;
    bool GetReplayData() const;
    /// What a win pays, when it is won.
    int WinCoins() const { return GetReplayData() ? GetWinReplayCoin() : GetWinCoin(); }

    void SelectNode(int nodeId);

    /// Whether it is the player's turn and none of their drones has a node to go to, as when bans close every way.
    bool IsStuck() const;

    bool CanBan() const { return TakesTaps() && !banNodeSelecting; }
    /// The next tap on a free node closes it to everyone for the rest of the level.
    void BanNodeModeButton();
    /// Whether the board stands as it began, blockers and bans apart: no turn is played, or all are undone.
    bool IsAtStart() const { return playerStats.at(0).historyNodes.size() < 2; }
    /// Once a move has been made it stays offered, even when every turn has been undone.
    bool CanUndo() const { return CanBan() && moveAmount > 0; }
    /// Takes the player's drones and the enemies back one turn, if they have made one. Blockers and bans stay.
    void Undo();
    /// Goes on after the first time-out, unless the level has been lost meanwhile.
    void MoreTime(float seconds);

    /// Plays the stored level afresh, which after a win is the next one.
    void Restart();
    void BackHome();

private:
    enum class State { Unbuilt, Playing, TimedOut, Won, Lost };

    // The set-up and the clock: GameplayController.cpp.
    void OnFirstFrame() override;
    void OnUpdate() override { TimeCounter(); }
    Ref<GameplayLevel> ChooseLevel() const;
    void SpawnNodes();
    void SpawnDrones();
    DroneStat Spawn(const Template& prefab, int nodeId) const;
    Vec3 PositionOf(int nodeId) const;
    void TimeCounter();
    void OutTime();

    // What the player may do: Taps.cpp.
    void SetBanNode(int nodeId);
    void SetupPlayerCanMoveNodes(NodeSet canMoveNodeIds);
    void ResetSelectedPlayerStat();
    void ShowNodes();

    // The turns and how they end: Turns.cpp.
    void SetMoveTurn(MoveTurn turn);
    Routine MovePlayer(PlayerStat* playerStat, int toNodeId);
    Routine DoBlocker();
    Routine DoEnemy();
    Routine FollowPath(DroneStat* drone, int toNodeId, BoardEvent event);
    Routine Converge(const std::vector<DroneStat>* drones, Vec3 target, float seconds);
    void Win();
    void Lose();
    Routine WinCatching();
    Routine LoseDestroyCapital();

    Ref<GameplayLevel> selectedLevel;
    std::unique_ptr<const Board> board;
    Refs<GameplayNode> spawnedNodes;
    // Never resized after the set-up, so a pointer to a drone holds.
    std::vector<PlayerStat> playerStats;
    std::vector<EnemyStat> enemyStats;
    std::vector<BlockerStat> blockerStats;
    NodeSet playerBanNodes;

    State state = State::Unbuilt;
    MoveTurn moveTurn = MoveTurn::Player;
    float curGameTime = 0;
    bool isTimeOuted = false;

    /// The player's steps and the enemies' turns since the level began; 0 again once it is over.
    int moveAmount = 0;
    int playedLook = 0;

    PlayerStat* selectedPlayerStat = nullptr;
    /// False after a tap elsewhere, which hides the selection but keeps the drone.
    bool isSelectionShown = false;
    NodeSet playerCanMoveNodes;
    bool banNodeSelecting = false;
};

}  // namespace drone
