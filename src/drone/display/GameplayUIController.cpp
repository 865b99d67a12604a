/*
 * Passes the level number, the clock's text and the popups' visibility on to the scene's interface
 * objects.
 */
#include "drone/display/GameplayUIController.h"

#include <fmt/format.h>

#include "drone/display/UISettings.h"
#include "engine/ui/Text.h"

namespace drone {

// Widened before the addition, so that even the largest int gets its number without overflowing.
std::string LevelTitle(int levelIndex) { return fmt::format("Level {}", int64_t{levelIndex} + 1); }

void GameplayUIController::StartGameSetup() {
    ActiveWinUI(false);
    ActiveLoseUI(false);
    ActiveUISettings(false);
}

void GameplayUIController::SetLevelText(int levelIndex) { levelText->Set(LevelTitle(levelIndex)); }

void GameplayUIController::SetTimeText(std::string_view text) { timeText->Set(text); }

void GameplayUIController::ActiveUISettings(bool active) { uISettings->Self().SetActive(active); }

}  // namespace drone
