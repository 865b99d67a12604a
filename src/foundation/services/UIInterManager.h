#pragma once

#include "foundation/core/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace foundation {

/// After a stretch of play with no panel open, counts down in plain sight and then shows an interstitial.
class UIInterManager : public Singleton<UIInterManager> {
public:
    float timeToActivePopup = 180;
    float timeToCallInter = 3;
    /// Whether a panel is open. It is one flag, not a count: the last panel to open or close decides.
    bool isActiveOtherUI = false;

    /// The overlay. Without one there is only the flag.
    engine::Ref<engine::Object> uiInter;
    engine::Ref<engine::Image> imageTimer;
    engine::Ref<engine::Text> timerText;

    /// Sets the flag of the scene's countdown, if it has one.
    static void SetIsActiveOtherUI(bool open);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void CountDown();
    void ShowTimeLeft(float seconds);

    float timerActive = 0;
    float timerCallInter = 0;
    bool _isCallInter = false;
};

/// Holds the avatar still while the countdown's overlay, which carries it, is shown.
class UIInterController : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;

    bool wasStopped = false;
};

}  // namespace foundation
