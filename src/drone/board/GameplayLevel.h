#pragma once

#include "drone/Forward.h"
#include "drone/rules/LevelLayout.h"

namespace engine {
class LineRenderer;
}

namespace drone {

/// What a win pays.
struct LevelData {
    int coin = 2;
    int coinReplay = 0;
    /// A later level has been shown before this one.
    bool isReplayed = false;
};

/// The line along an open path. A one-way path's line also carries arrows, which point from its start to its end.
class PathLineRenderer : public Component {
public:
    /// Each is laid along the whole path, at its own height over the nodes.
    Refs<engine::LineRenderer> lineRenderer;
    /// Spread evenly between the two ends, pointing along the path: their forward is +z.
    Refs<Object> arrows;
    /// A path shows one arrow for each this many metres of its length, at least one and at most all.
    float arrowSpacing = 2.6f;

    void SetStartEnd(Vec3 start, Vec3 end);
};

/// One level of the gameplay scene, hidden until it is the one to play.
class GameplayLevel : public Component {
public:
    GameplayLevel(int levelIndex, LevelLayout layout) : levelIndex(levelIndex), layout(std::move(layout)) {}

    const int levelIndex;
    const LevelLayout layout;
    LevelData levelData;
    /// Each carries a PathLineRenderer; a one-way path takes the second.
    Template pathLineRendererPrefab;
    Template oneWayLineRendererPrefab;
    /// What the enemies fly at when they get through.
    Ref<Object> capitalGO;

    /// Draws the paths and settles the reward.
    void Setup();

private:
    void DrawLineRenderer();
    void SetLevelData();
};

/// Holds the levels, in the order of play.
class LevelController : public QuietSingleton<LevelController> {
public:
    Refs<GameplayLevel> gameplayLevels;

    /// Empty when there is no such level.
    Ref<GameplayLevel> GetLevelByIndex(int index) const;
    void SetActiveLevel(GameplayLevel& level);
};

}  // namespace drone
