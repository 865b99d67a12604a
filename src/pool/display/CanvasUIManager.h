#pragma once

#include "pool/Forward.h"

namespace pool {

class UIItem;
class UIUpgradeController;

/// The pool's heads-up display: the balances, the game's speed, and the panels that the bus opens.
class CanvasUIManager : public Component {
public:
    static constexpr float kFastSpeed = 5;

    Ref<engine::Text> collectedMoney;
    Ref<engine::Text> collectedGem;
    /// One of the two shows, by the speed that the game runs at.
    Ref<engine::Button> speedUp;
    Ref<engine::Button> speedDown;
    Ref<UIItem> uiItem;
    Ref<UIUpgradeController> uiUpgrade;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

/// Counts down the item that the avatar is using.
class ItemTimerUI : public Component {
public:
    /// Shown meanwhile.
    Ref<Object> clockUI;
    Ref<engine::Image> clock;
    Ref<engine::Text> timerText;

private:
    void OnLateUpdate() override;
};

/// The way out of the pool, to the world map. It lies outside `frame`, which stays hidden until the tutorial is over.
class MapPool : public Component {
public:
    Ref<Object> frame;
    Ref<engine::Button> mapBtn;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace pool
