#pragma once

#include "foundation/core/ModeDisplay.h"
#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace foundation {
class ImageFill;
}

namespace hotel {

/// The hotel's heads-up display: the balances, and the buttons that appear as the hotel grows. Its object stays active.
/// Only the cash text and `objCenter` must be wired.
class CanvasUiManager : public foundation::MoskSingleton<CanvasUiManager>, public foundation::ModeDisplay {
public:
    /// How long the lucky wheel waits after a spin paid by an ad.
    static constexpr int kSpinCoolDown = 30;

    Ref<engine::Text> collectedMoney;
    Ref<engine::Text> collectedGem;
    Ref<engine::Text> gachaTicketAmount;
    Ref<engine::Text> amountCarrot;

    /// Where flying rewards and stars start, and where they end. Stars become children of `objCenter`.
    Ref<Object> objCenter;
    Counter cashCounter;
    Counter gemCounter;
    Counter ticketCounter;
    Ref<Object> expCanvasTarget;

    Ref<Object> uiTop;
    Ref<Object> buttonLeft;
    Ref<Object> buttonRight;
    /// Hidden at the first touch.
    Ref<Object> dragToMoveWindow;
    /// The opening bar. When it is full the step list starts, and `openingScreen` is hidden.
    Ref<foundation::ImageFill> openingBar;
    Ref<Object> openingScreen;

    // The features. Leave them active: the display hides those that the level has not reached.
    Ref<Object> skinIcon;
    Ref<Object> abilityButton;
    Ref<Object> freeOfferButton;
    Ref<Object> settingButton;
    Ref<Object> iconLeaderBoard;
    Ref<Object> compass;
    /// A picture over the compass, which doesn't block it.
    Ref<Object> compassLock;
    Ref<Object> spinIcon;
    Ref<Object> piggyBank;
    Ref<Object> dailyTask;

    // Found, anywhere in the scene.
    Ref<UIManager> uiManager;

    /// What is left of the wheel's cool-down.
    float second = 0;
    bool IsSpinReady() const { return second <= 0; }

    void SetMoneyText(int amount) const;
    void SetGemText(int amount) const;
    void SetGachaAmount(int amount) const;
    void SetAmountCarrot(int amount) const;
    /// One star for each point of experience.
    void SpawnStars(int count) const;

    /// The skins, the abilities, the settings and, with ads on, the free offer.
    void OpenSkinIcon() const;
    void OpenIconLeaderBoard() const { SetShown(iconLeaderBoard, true); }
    void OpenCompass() const { SetShown(compass, true); }
    void DeActiveCompassLock() const { SetShown(compassLock, false); }
    /// The wheel and the piggy bank.
    void OpenSpinIcon() const;
    void OpenDailyTask() const { SetShown(dailyTask, true); }

    void ShowSideButtons(bool shown) override;
    void ShowTopBar(bool shown) override { SetShown(uiTop, shown); }
    Object& Center() const override { return *objCenter; }
    Counter CounterOf(foundation::Currency currency) const override;

private:
    void OnFindReferences() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void HideLockedFeatures(int level) const;
};

}  // namespace hotel
