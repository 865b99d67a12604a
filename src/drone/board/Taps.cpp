// GameplayController: selecting, moving, banning and undoing.

#include <algorithm>
#include <utility>

#include "drone/board/GameplayController.h"
#include "drone/board/GameplayNode.h"
#include "engine/Log.h"

namespace drone {

// Handles a tap by what is going on: in ban mode it closes the node, otherwise it drops, moves or
// picks a drone. With a drone selected on node 3 and targets 4 and 5, a tap on 4 starts the move
// and a tap on 3 drops the drone.
void GameplayController::SelectNode(int nodeId) {
    if (!TakesTaps()) return;
    if (banNodeSelecting) return SetBanNode(nodeId);

    FXSpawnController& effects = *FXSpawnController::Instance();
    effects.SpawnFX(effects.clickFX, PositionOf(nodeId)).SetActive(true);
    engine::log::Info("Selected node = {} node id = {}", GetSpawnedNode(nodeId)->Self().name, nodeId);

    if (selectedPlayerStat) {
        if (nodeId == selectedPlayerStat->currentNode) {
            engine::log::Info("selectedPlayerStat current node id = {}", nodeId);
            return ResetSelectedPlayerStat();
        }
        if (playerCanMoveNodes.Contains(nodeId)) {
            Start(MovePlayer(selectedPlayerStat, nodeId));
            return;
        }
    }

    playerCanMoveNodes = {};
    const auto tapped = std::ranges::find(playerStats, nodeId, &PlayerStat::currentNode);
    // Any other node clears the looks but keeps the drone, so that a tap on it again drops it.
    isSelectionShown = tapped != playerStats.end();
    if (isSelectionShown) selectedPlayerStat = &*tapped;
    SetupPlayerCanMoveNodes(isSelectionShown ? board->GetPlayerCanMoveNodes(nodeId, Occupied()) : NodeSet{});
    if (isSelectionShown) happened.Emit(BoardEvent::Selected, PositionOf(nodeId));
}

// The redraw reads the selection too, so callers must settle `selectedPlayerStat` and
// `isSelectionShown` first.
void GameplayController::SetupPlayerCanMoveNodes(NodeSet canMoveNodeIds) {
    playerCanMoveNodes = canMoveNodeIds;
    ShowNodes();
}

bool GameplayController::IsStuck() const {
    if (!TakesTaps()) return false;
    const Occupancy occupancy = Occupied();
    // A target counts only if a tap on it would take the drone somewhere: across a closed or one-way path it may not.
    return std::ranges::none_of(playerStats, [&](const PlayerStat& player) {
        const NodeSet targets = board->GetPlayerCanMoveNodes(player.currentNode, occupancy);
        for (const int target : targets) {
            const MovePath route = board->PlayerRoute(player.currentNode, target);
            // The same test as in MovePlayer, and the two must agree. For a route 3, 4, 5 the
            // drone can go only if 4 is itself among its targets.
            if (route.size() >= 2 && targets.Contains(route[1])) return true;
        }
        return false;
    });
}

void GameplayController::ResetSelectedPlayerStat() {
    selectedPlayerStat = nullptr;
    isSelectionShown = false;
    SetupPlayerCanMoveNodes({});
}

void GameplayController::ShowNodes() {
    using enum GameplayNode::Look;
    // In ban mode the nodes on offer are exactly those that SetBanNode will accept.
    const NodeSet offered = banNodeSelecting ? board->Nodes() - Occupied().GetLockNideIds() : playerCanMoveNodes;
    for (const auto& node : spawnedNodes) {
        const int id = node->nodeId;
        // SelectedNode gives 0 when nothing is selected, so no node may have the id 0 or it would
        // then look selected.
        node->Show(id == SelectedNode()   ? Selected
                   : offered.Contains(id) ? CanSelect
                                          : Normal,
                   playerBanNodes.Contains(id));
    }
}

void GameplayController::BanNodeModeButton() {
    engine::log::Info("BanNodeModeButton");
    if (!CanBan()) return;
    // Set before the reset, whose redraw would otherwise not offer the nodes that can be banned.
    banNodeSelecting = true;
    ResetSelectedPlayerStat();
}

void GameplayController::SetBanNode(int nodeId) {
    // A tap on a locked node leaves ban mode on, waiting for another.
    if (Occupied().GetLockNideIds().Contains(nodeId)) return;
    playerBanNodes.Add(nodeId);
    banNodeSelecting = false;
    ShowNodes();
    happened.Emit(BoardEvent::Banned, PositionOf(nodeId));
}

// During the player's turn the last entry of a history is where the drone stands now. With 3, 4, 7
// the 7 is dropped and the drone goes back to 4. CanUndo holds only on the player's turn, so no
// drone is in flight here.
void GameplayController::Undo() {
    if (!CanUndo()) return;
    engine::log::Info("Undo");
    for (std::vector<DroneStat>* drones : {&enemyStats, &playerStats}) {
        for (DroneStat& drone : *drones) {
            // At the start of the level there is nothing to go back to.
            if (drone.historyNodes.size() < 2) continue;
            drone.historyNodes.pop_back();
            const int left = std::exchange(drone.currentNode, drone.historyNodes.back());
            engine::log::Info("drone = {} back to {}", drone.object->name, drone.currentNode);
            drone.object->SetPosition(PositionOf(drone.currentNode));
            // A drone that stood still during that turn has the same node twice in its history,
            // and gets no event.
            if (left != drone.currentNode) happened.Emit(BoardEvent::Undone, drone.object->Position());
        }
    }
    // The targets on show were worked out from the old positions.
    ResetSelectedPlayerStat();
}

}  // namespace drone
