#pragma once

#include "foundation/ui/BaseButton.h"
#include "foundation/ui/UIBase.h"

namespace foundation {

/// The panel at the pool's entrance. Its close button comes after a moment, each time it opens.
class UIPoolManager : public UIBase {
public:
    engine::Ref<engine::Object> cancelBtn;

    void LoadPool();
    void LoadHotel();
    void CloseUI() { DeActiveUI(); }

private:
    void OnEnable() override { Start(OfferCancel()); }
    void OnDisable() override { cancelBtn->SetActive(false); }
    engine::Routine OfferCancel();
};

/// Opens that panel when the player enters the trigger on its object, or clicks the button on it.
class GoToPool : public engine::Component {
public:
    engine::Ref<UIPoolManager> uiPool;

    void ActiveMap() { uiPool->ActiveUI(); }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The lift's panel: three pages side by side on `overlay`, of which the middle one shows first.
class UIMapManager : public UIBase {
public:
    static constexpr float kPageWidth = 1080;

    engine::Ref<engine::Object> overlay;
    engine::Ref<engine::Button> btnLeft;
    engine::Ref<engine::Button> btnRight;

    void GoLeft() { Slide(kPageWidth); }
    void GoRight() { Slide(-kPageWidth); }

private:
    void OnCreate() override;
    void Slide(float distance);
};

/// A button that leads to the world map.
class MapUI : public BaseButton {
public:
    static void LoadSceneMap();

private:
    void OnClick() override { LoadSceneMap(); }
};

}  // namespace foundation
