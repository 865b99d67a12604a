#pragma once

#include "restaurant/display/Panels.h"

namespace restaurant {

/// One entry of the menu panel. Its object is named like its beer or dish.
class FoodInMenu : public Component {
public:
    /// Shown while it is locked, like the button.
    Ref<Object> lock;
    Ref<engine::Button> buttonUnlockLock;
    /// Shown once it is unlocked.
    Ref<Object> offered;
    /// What a guest pays for it.
    Ref<engine::Text> textEarning;

    void SetValue(const Food& food);

private:
    void OnFindReferences() override;
    void Unlock();
};

/// The kitchen's menu, where an ad unlocks a beer or a dish.
class UIMenu : public UICtrl {
public:
    void OpenFor(const MenuCtrl& menu);
};

}  // namespace restaurant
