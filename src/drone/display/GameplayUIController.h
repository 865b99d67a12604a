#pragma once

#include "drone/Forward.h"

namespace drone {

/// "Level 1" for index 0.
std::string LevelTitle(int levelIndex);

/// The gameplay scene's display: its title, its clock and which popup is up.
class GameplayUIController : public QuietSingleton<GameplayUIController> {
public:
    Ref<Object> winUI;
    Ref<Object> loseUI;
    Ref<Object> timeOutUI;
    Ref<UISettings> uISettings;
    Ref<Text> timeText;
    Ref<Text> levelText;

    void StartGameSetup();
    void SetLevelText(int levelIndex);
    void SetTimeText(std::string_view text);

    void ActiveWinUI(bool active) { winUI->SetActive(active); }
    void ActiveLoseUI(bool active) { loseUI->SetActive(active); }
    void ActiveTimeOutUI(bool active) { timeOutUI->SetActive(active); }
    void ActiveUISettings(bool active);
};

}  // namespace drone
