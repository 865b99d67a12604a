#pragma once

#include "drone/Forward.h"

namespace drone {

/// How far the player has come, in level indexes from 0.
class CenterGameData : public foundation::SingletonDontDestroyOnLoad<CenterGameData> {
public:
    /// As last read. Setting leaves it alone, so after a win it still names the level that was won.
    int playLevel = 0;

    int GetUnlockedLevel() const;
    /// Never lowers it.
    void SetUnlockedLevel(int levelIndex);

    /// The level that the gameplay scene opens with.
    int GetPlayLevel();
    void SetPlayLevel(int levelIndex);

    /// The highest level shown so far.
    int GetMaxPlayLevel() const;
    /// Never lowers it.
    void SetMaxPlayLevel(int levelIndex);

    /// Unlocks and chooses the level after this one, or the last one again, and saves at once.
    void UnlockNextLevel(int currentLevel, int maxLvlIndex);
};

}  // namespace drone
