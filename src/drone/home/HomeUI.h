#pragma once

#include "drone/Forward.h"
#include "foundation/ui/BaseButton.h"

namespace drone {

/// The way into the puzzle: a bar that grows until the home scene takes over.
class LoadingUI : public Component {
public:
    Ref<engine::Rect> background;
    Ref<engine::Rect> loadingBar;

private:
    void OnFirstFrame() override { Start(Load()); }

    Routine Load();
};

/// The puzzle's home screen.
class HomeUI : public Component {
public:
    Ref<UISettings> uISettings;
    Ref<UILevel> uILevel;
    /// Its second child is its look once the first page of levels is won; the first and third are its look till then.
    Ref<Button> lockButton;
    /// Hidden while the list of levels is open.
    Ref<Object> buttons;
    Ref<Button> homeBtn;

    void ActiveUISettings(bool isActive);
    void ActiveUILevel(bool isActive);
    void Play();
    /// To the hotel.
    void BackHome();

private:
    void OnFirstFrame() override;

    void ActiveLockButton(bool isActive);
};

class ButtonChangeSceneByName : public foundation::BaseButton {
public:
    explicit ButtonChangeSceneByName(std::string_view sceneName) : sceneName(sceneName) {}

private:
    void OnClick() override;

    std::string sceneName;
};

/// Lets a figure answer a press, through the triggers "Pressed" and "Normal" of the animator at or below it.
class CharacterAnim : public Component {
public:
    void Press() { Fire("Pressed"); }
    void Reset() { Fire("Normal"); }

private:
    void Fire(std::string_view trigger);
};

}  // namespace drone
