#pragma once

#include "drone/Forward.h"
#include "drone/rules/LevelLayout.h"

namespace drone {

/// What a win pays.
struct LevelData {
    int coin = 2;
    int coinReplay = 0;
    /// A later level has been shown before this one.
    bool isReplayed = false;
};

/// One level of the gameplay scene, hidden until it is the one to play.
class GameplayLevel : public Component {
public:
    GameplayLevel(int levelIndex, LevelLayout layout) : levelIndex(levelIndex), layout(std::move(layout)) {}

    const int levelIndex;
    const LevelLayout layout;
    LevelData levelData;
    /// Every LineRenderer on an instance is laid along a path.
    Template pathLineRendererPrefab;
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
