#pragma once

#include "drone/Forward.h"

namespace drone {

/// A popup that offers one rewarded ad. Each level has a fresh one.
class AdOffer : public Component {
public:
    Ref<Button> adClaimBtn;

protected:
    /// An override must call this one.
    void OnCreate() override;
    virtual void WatchDone() = 0;

private:
    void WatchRewardAd();
};

/// The end of a level: it shows what the level paid, and pays twice the level's coins more for its ad.
class ResultPopup : public AdOffer {
public:
    Ref<Text> levelText;
    /// All that has been paid, with a plus sign.
    Ref<Text> jigsawText;
    /// Shown after the ad, with the same sum.
    Ref<Object> rewardPopup;
    Ref<Text> coinTextRewardPupup;

protected:
    /// Paid by the game as the level ended.
    virtual int CoinsAtOnce() const = 0;
    virtual int CoinsForAd() const = 0;

private:
    void OnCreate() override;
    void WatchDone() override;

    void Show(int coins);

    int paid = 0;
};

class UIWin : public ResultPopup {
    int CoinsAtOnce() const override;
    int CoinsForAd() const override { return 2 * CoinsAtOnce(); }
};

class UILose : public ResultPopup {
    int CoinsAtOnce() const override { return 0; }
    int CoinsForAd() const override;
};

/// Offers more time when the clock first runs out.
class UITimeOut : public AdOffer {
public:
    float moreTime = 60;

private:
    void WatchDone() override;
};

}  // namespace drone
