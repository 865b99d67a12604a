#pragma once

#include "foundation/core/ModeDisplay.h"
#include "foundation/core/Singleton.h"
#include "restaurant/Forward.h"

namespace foundation {
class GachaPanel;
}

namespace restaurant {

class UILoading;
class UIMenu;
class UINotEnough;
class UIRewardCash;

/// The restaurant's heads-up display: its counters, and the way to the panels that the game itself opens.
class CanvasCtrl : public foundation::MoskSingleton<CanvasCtrl>, public foundation::ModeDisplay {
public:
    Ref<engine::Text> textCash;
    Ref<engine::Text> textGem;
    Ref<engine::Text> gachaTicketAmount;
    Ref<Object> topBar;
    Refs<Object> sideButtons;
    // Where flying rewards start and end.
    Ref<Object> objCenter;
    Counter cashCounter;
    Counter gemCounter;
    Counter ticketCounter;

    // Found, anywhere in the scene.
    Ref<UIMenu> uiMenu;
    Ref<UINotEnough> uiNotEnough;
    Ref<UIRewardCash> uiRewardCash;
    Ref<UILoading> uiLoading;
    Ref<foundation::GachaPanel> uiGacha;

    void SetTextCash(int cash) const;
    void SetTextGem(int gem) const;
    void SetGachaAmount(int tickets) const;
    void OpenUIMenu(const MenuCtrl& menu) const;
    void OpenUINotEnough(SpendPoint& spendPoint) const;
    void OpenAndSetUICashRw(int amount) const;

    void ShowSideButtons(bool shown) override { SetShown(sideButtons, shown); }
    void ShowTopBar(bool shown) override { topBar->SetActive(shown); }
    Object& Center() const override { return *objCenter; }
    Counter CounterOf(foundation::Currency currency) const override;

private:
    void OnFindReferences() override;
};

}  // namespace restaurant
