/*
 * Builds the level that the stores ask for and then runs its clock. On the first frame it picks a
 * level, spawns a GameplayNode for each node of the Board's graph, sets the drones on them and
 * gives the player the first turn; the order matters, since the nodes ask the board which of them
 * are end nodes and the drones take their positions from the nodes. After that a tap on a node
 * goes to SelectNode, while the clock moves `state` from Playing to TimedOut and, the second time,
 * to Lost.
 */
#include "drone/board/GameplayController.h"

#include <algorithm>
#include <utility>

#include "drone/board/GameplayLevel.h"
#include "drone/board/GameplayNode.h"
#include "drone/display/GameplayUIController.h"
#include "drone/stores/CenterGameData.h"
#include "drone/stores/CenterPlayerData.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/timing/Random.h"
#include "engine/timing/Time.h"

namespace drone {
namespace {

NodeSet NodesOf(const std::vector<DroneStat>& drones) {
    NodeSet nodes;
    for (const DroneStat& drone : drones) nodes.Add(drone.currentNode);
    return nodes;
}

}  // namespace

void GameplayController::OnFirstFrame() {
    engine::Application::SetTargetFrameRate(60);
    selectedLevel = ChooseLevel();
    const int playLevel = CenterGameData::Instance()->playLevel;
    // Without a level `state` stays Unbuilt, so the clock stands still and taps do nothing until
    // the home scene takes over.
    if (!selectedLevel) {
        engine::log::Error("There is no level {}.", int64_t{playLevel} + 1);
        return BackHome();
    }
    LevelController::Instance()->SetActiveLevel(*selectedLevel);
    GameplayUIController::Instance()->SetLevelText(playLevel);
    GameplayUIController::Instance()->StartGameSetup();

    board = std::make_unique<Board>(selectedLevel->layout.MakeBoard());
    SpawnNodes();
    SpawnDrones();
    curGameTime = gameTime;
    state = State::Playing;
    // Besides giving the turn, this writes the first entry of each history, so the drones must
    // have been spawned by now. Undo never goes back past that entry.
    SetMoveTurn(MoveTurn::Player);
    ShowNodes();
    CenterPlayerData::Instance()->LoadDataAbilities();
    levelStarted.Emit(*selectedLevel);
}

// Tries the level to play, then the unlocked one, then a random draw between the two indices. The
// result can still be empty, which OnFirstFrame has to handle.
Ref<GameplayLevel> GameplayController::ChooseLevel() const {
    const LevelController& levels = *LevelController::Instance();
    const int index = CenterGameData::Instance()->GetPlayLevel();
    const int unlocked = CenterGameData::Instance()->GetUnlockedLevel();
    if (const auto level = levels.GetLevelByIndex(index)) return level;
    if (const auto level = levels.GetLevelByIndex(unlocked)) return level;
    return levels.GetLevelByIndex(engine::Random::Range(index, unlocked));
}

void GameplayController::SpawnNodes() {
    for (const engine::GraphNode& place : board->Graph().nodes) {
        const Object& object = gameplayNodePrefab.Instantiate({place.position, {}, nodeContainer.Get()});
        auto& node = object.Require<GameplayNode>();
        node.nodeId = place.id;
        node.isEndNode = CheckEndNodesContains(place.id);
        node.tapped.Connect(*this, [this, id = place.id] { SelectNode(id); });
        spawnedNodes.emplace_back(node);
    }
}

void GameplayController::SpawnDrones() {
    const LevelLayout& layout = selectedLevel->layout;
    for (const int id : layout.blockerSpawnNodes) blockerStats.push_back(Spawn(blockerDronePrefab, id));
    for (const int id : layout.enemySpawnNodes) enemyStats.push_back(Spawn(enemyDronePrefab, id));

    // Looks are drawn without putting them back. With three different prefabs and four spawn
    // nodes, the first three drones all differ; `unused` is then empty, so the fourth draws from
    // the full list again.
    std::vector<Template> unused = playerDronePrefabs;
    for (const int id : layout.playerSpawnNodes) {
        const Template look = engine::Random::Pick(unused.empty() ? playerDronePrefabs : unused);
        std::erase(unused, look);
        playerStats.push_back(Spawn(look, id));
        playerStats.back().look =
            static_cast<int>(std::ranges::find(playerDronePrefabs, look) - playerDronePrefabs.begin());
    }
    playedLook = playerStats.empty() ? 0 : playerStats.front().look;
}

DroneStat GameplayController::Spawn(const Template& prefab, int nodeId) const {
    return {prefab.Instantiate({PositionOf(nodeId), {}, droneContainer.Get()}), nodeId};
}

// The id must belong to a spawned node, as the result of the search is used unchecked.
Vec3 GameplayController::PositionOf(int nodeId) const { return GetSpawnedNode(nodeId)->Position(); }

Ref<GameplayNode> GameplayController::GetSpawnedNode(int id) const {
    return foundation::FirstThat(spawnedNodes, [id](const GameplayNode& node) { return node.nodeId == id; });
}

// Gathered afresh on each call. A drone in flight counts at the node it is heading for, because
// `currentNode` changes before the object moves.
Occupancy GameplayController::Occupied() const {
    return {NodesOf(playerStats), NodesOf(enemyStats), NodesOf(blockerStats), playerBanNodes};
}

int GameplayController::GetWinCoin() const { return selectedLevel->levelData.coin; }
int GameplayController::GetWinReplayCoin() const { return selectedLevel->levelData.coinReplay; }
bool GameplayController::GetReplayData() const { return selectedLevel->levelData.isReplayed; }

void GameplayController::TimeCounter() {
    if (!IsPlaying()) return;
    // Clamping to exactly 0 is what makes the equality test below reliable.
    curGameTime = std::max(curGameTime - engine::Time::Delta(), 0.0f);
    if (curGameTime == 0) {
        // The first time the clock runs out the exchange yields false and the player may get more
        // time; the flag stays set through MoreTime, so the second time loses.
        if (std::exchange(isTimeOuted, true)) {
            Lose();
        } else {
            OutTime();
        }
    }
    // Fractions are cut off, so 179.98 seconds show as 02:59.
    const int seconds = static_cast<int>(curGameTime);
    GameplayUIController::Instance()->SetTimeText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void GameplayController::OutTime() {
    engine::log::Info("Lose out time");
    state = State::TimedOut;
    GameplayUIController::Instance()->ActiveTimeOutUI(true);
    happened.Emit(BoardEvent::TimedOut, {});
}

void GameplayController::MoreTime(float seconds) {
    if (state != State::TimedOut) return;
    curGameTime = seconds;
    state = State::Playing;
}

void GameplayController::Restart() { engine::Scenes::Load(engine::Scenes::ActiveIndex()); }

void GameplayController::BackHome() { engine::Scenes::Load(kHomeScene); }

}  // namespace drone
