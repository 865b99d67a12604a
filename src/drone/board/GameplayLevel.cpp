/*
 * Draws a level's open paths and works out whether its win pays the full or the replay reward.
 * LevelController shows the one level to play, hides the others and then calls its Setup.
 */
#include "drone/board/GameplayLevel.h"

#include <algorithm>

#include "drone/stores/CenterGameData.h"
#include "engine/render/LineRenderer.h"

namespace drone {

void GameplayLevel::Setup() {
    DrawLineRenderer();
    SetLevelData();
}

void GameplayLevel::DrawLineRenderer() {
    // The graph is held by value, so it outlives the temporary board.
    const engine::Graph graph = layout.MakeBoard().Graph();
    for (const engine::GraphPath& path : graph.paths) {
        if (!path.isOpen) continue;
        const Template& prefab = path.isOneWay ? oneWayLineRendererPrefab : pathLineRendererPrefab;
        prefab.Instantiate({.parent = &Self()})
            .Require<PathLineRenderer>()
            .SetStartEnd(graph.FindNode(path.from)->position, graph.FindNode(path.to)->position);
    }
}

void GameplayLevel::SetLevelData() {
    CenterGameData& progress = *CenterGameData::Instance();
    // Compared before this level is reported as shown. With a stored maximum of 4, level 2 counts
    // as replayed, while level 4 itself still pays in full.
    levelData.isReplayed = levelIndex < progress.GetMaxPlayLevel();
    progress.SetMaxPlayLevel(levelIndex);
}

void PathLineRenderer::SetStartEnd(Vec3 start, Vec3 end) {
    for (const auto& stroke : lineRenderer) {
        const Vec3 lift = stroke->Self().LocalPosition();
        stroke->points = {start + lift, end + lift};
    }
    // Plain paths have no arrows, and the clamp below needs an upper bound of at least 1.
    if (arrows.empty()) return;
    // Only as many as the path has room for between its two pads, and at least one.
    const auto shown = static_cast<std::size_t>(
        std::clamp(distance(start, end) / arrowSpacing, 1.0f, static_cast<float>(arrows.size())));
    const engine::Quat along = engine::LookRotation(end - start);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // A path of 6 metres with a spacing of 2.6 gives 2.3, cut to 2 arrows, which stand at one
        // third and two thirds of the way.
        const float share = static_cast<float>(i + 1) / static_cast<float>(shown + 1);
        arrows[i]->SetActive(i < shown);
        arrows[i]->SetPose(engine::Lerp(start, end, share) + arrows[i]->LocalPosition() * engine::Vec3(0, 1, 0), along);
    }
}

Ref<GameplayLevel> LevelController::GetLevelByIndex(int index) const {
    return index >= 0 && index < std::ssize(gameplayLevels) ? gameplayLevels[index] : nullptr;
}

void LevelController::SetActiveLevel(GameplayLevel& level) {
    for (const auto& each : gameplayLevels) each->Self().SetActive(each.Get() == &level);
    // Setup adds new lines at each call, so a level should be activated once.
    level.Setup();
}

}  // namespace drone
