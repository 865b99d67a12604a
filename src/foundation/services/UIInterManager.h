#pragma once

#include <vector>

#include "foundation/core/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace foundation {

/// A panel or popup, or anything else that covers the game: while one is open, no interstitial comes nearer.
class HoldsCountdown {
public:
    HoldsCountdown(const HoldsCountdown&) = delete;
    HoldsCountdown& operator=(const HoldsCountdown&) = delete;

    virtual bool IsHoldingCountdown() const = 0;
    /// Whether anything in the scene is holding the countdown.
    static bool AnyHolds();

protected:
    HoldsCountdown() { holders.push_back(this); }
    virtual ~HoldsCountdown() { std::erase(holders, this); }

private:
    static inline std::vector<HoldsCountdown*> holders;
};

/// After a stretch of play with no panel open, counts down in plain sight and then shows an interstitial.
class UIInterManager : public Singleton<UIInterManager> {
public:
    /// Ten minutes of play with no panel open, as a casual game that wants to be played for hours spaces its breaks: at
    /// most six an hour, fewer with panels and trips, and longer than a beginner takes over the spa's tutorial, which
    /// starts with a full timer as every scene does.
    float timeToActivePopup = 600;
    float timeToCallInter = 3;
    /// Whether a panel or a popup is open.
    bool isActiveOtherUI = false;

    /// The overlay. Without one there is only the flag.
    engine::Ref<engine::Object> uiInter;
    engine::Ref<engine::Image> imageTimer;
    engine::Ref<engine::Text> timerText;

    /// Sets the flag of the scene's countdown, if it has one. Something that closes says false only once it no longer
    /// holds the countdown, and the flag stays up while anything else does.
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
