#pragma once

#include "foundation/ui/UICtrl.h"
#include "hotel/Forward.h"

namespace hotel {

class UILevelUp;
class UIRewardDoneSpendPoint;
class UIRewardPopupItem;
class UIUpgradeRoom;

/// The parent of the hotel's panels, through which they are opened. Asking for one that the scene lacks does nothing.
class UIManager : public foundation::PanelRegistry {
public:
    // The panels of the meta features, all optional.
    Ref<foundation::UICtrl> uiLuckyWheel;
    Ref<foundation::UICtrl> uiShop;
    Ref<foundation::UICtrl> uiSkin;
    Ref<foundation::UICtrl> uiPiggyBank;
    Ref<foundation::GachaPanel> uiGachaSkin;

    // Found, anywhere in the scene.
    Ref<UILevelUp> uiLevelUp;
    Ref<UIUpgradeRoom> uiUpgradeRoom;
    Ref<UIRewardDoneSpendPoint> uiRewardDoneSpendPoint;
    Ref<UIRewardPopupItem> uiRewardPopupItem;
    Ref<UIMessager> uiMessager;

    /// The display's registry; empty in a scene without one.
    static Ref<UIManager> Current();

    void OpenUILuckyWheel() { Open(uiLuckyWheel); }
    void OpenUIShop() { Open(uiShop); }
    void OpenUISkin() { Open(uiSkin); }
    void OpenUIPiggyBank() { Open(uiPiggyBank); }
    void OpenUIGacha() { Open(uiGachaSkin); }

    void SetAmountGacha(int amountGacha) const;
    void SetValueUILevelUp(int level) const;
    /// Lets the player pick a design for the room's new level, or applies the only one that it has. Says whether the
    /// picker opened.
    bool SetValueUIUpgradeRoom(RoomCtrl& room) const;
    void SetValueUIRewardDoneSpendPoint(Pad& pad) const;
    void CloseUIRewardDoneSpendPoint() const;

private:
    void OnFindReferences() override;

    static void Open(const Ref<foundation::UICtrl>& panel);
};

}  // namespace hotel
