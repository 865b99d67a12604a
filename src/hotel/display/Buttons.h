#pragma once

#include "foundation/ui/BaseButton.h"
#include "foundation/ui/UICtrl.h"
#include "hotel/Forward.h"

/// The display's small buttons. Each answers the button on its own object.
namespace hotel {

/// Opens a panel of the registry: `button.Add<ButtonShowPanel>(&UIManager::OpenUIShop)`.
class ButtonShowPanel : public foundation::BaseButton {
public:
    explicit ButtonShowPanel(void (UIManager::*open)()) : open(open) {}

private:
    void OnClick() override;

    void (UIManager::*open)();
};

/// A developer's shortcut.
class ButtonCheat : public foundation::BaseButton {
public:
    enum class Grant { Cash, Gem, LevelExp };

    explicit ButtonCheat(Grant grant) : grant(grant) {}

private:
    void OnClick() override;

    Grant grant;
};

/// Leaves the tutorial scene for the hotel.
class ButtonLoadSceneGame : public foundation::BaseButton {
    void OnClick() override;
};

/// Replays the tutorial scene.
class ButtonLoadSceneTutorial : public foundation::BaseButton {
    void OnClick() override;
};

/// The panel that ends the tutorial scene.
class UICompleteTut : public foundation::UICtrl {
    void OnCreate() override;
};

}  // namespace hotel
