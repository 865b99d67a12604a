#include "drone/board/GameplayLevel.h"

#include "drone/stores/CenterGameData.h"
#include "engine/render/LineRenderer.h"

namespace drone {

void GameplayLevel::Setup() {
    DrawLineRenderer();
    SetLevelData();
}

void GameplayLevel::DrawLineRenderer() {
    const engine::Graph graph = layout.MakeBoard().Graph();
    for (const engine::GraphPath& path : graph.paths) {
        const Object& line = pathLineRendererPrefab.Instantiate({.parent = &Self()});
        for (const auto& stroke : line.GetAllInChildren<engine::LineRenderer>()) {
            const Vec3 lift = stroke->Position();
            stroke->points = {graph.FindNode(path.from)->position + lift, graph.FindNode(path.to)->position + lift};
        }
    }
}

void GameplayLevel::SetLevelData() {
    CenterGameData& progress = *CenterGameData::Instance();
    levelData.isReplayed = levelIndex < progress.GetMaxPlayLevel();
    progress.SetMaxPlayLevel(levelIndex);
}

Ref<GameplayLevel> LevelController::GetLevelByIndex(int index) const {
    return index >= 0 && index < std::ssize(gameplayLevels) ? gameplayLevels[index] : nullptr;
}

void LevelController::SetActiveLevel(GameplayLevel& level) {
    for (const auto& each : gameplayLevels) each->Self().SetActive(each.Get() == &level);
    level.Setup();
}

}  // namespace drone
