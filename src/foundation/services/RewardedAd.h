#pragma once

#include <functional>

#include "engine/scene/Signal.h"
#include "foundation/ui/BaseButton.h"

/// The one way in which the game trades an advertisement for a reward.
namespace foundation {

/// The remote flag "use_ads".
bool IsUseAds();

/// Shows a rewarded ad, and says whether one was ready. `grant` runs once if this very ad is watched to the end and
/// `asker` still exists (active or not), so it may capture `this`. There is no flag to poll or to clear.
///
///     ShowRewardedAd(*this, [this] { ClaimX2(); });
bool ShowRewardedAd(engine::Component& asker, std::function<void()> grant);

/// The same, but `grant` runs 0.1 s after the reward.
bool ShowRewardedAdCallBack(engine::Component& asker, std::function<void()> grant);

/// Hides its object whenever that is shown while "use_ads" is off.
class HideWithoutAds : public engine::Component {
    void OnEnable() override;
};

/// A button that pays for an ad. Connect to `rewarded`, or derive and override `OnReward`.
class RewardedAdButton : public BaseButton {
public:
    engine::Signal<> rewarded;
    /// Whether it hides itself while "use_ads" is off.
    bool hideWithoutAds = false;

protected:
    virtual void OnReward() { rewarded.Emit(); }

    /// Override it to refuse a click or to do more, and call this to show the ad.
    void OnClick() override;
    void OnEnable() override;
};

}  // namespace foundation
