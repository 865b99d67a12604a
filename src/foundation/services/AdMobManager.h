#pragma once

#include <functional>

#include "foundation/core/Singleton.h"
#include "online/Ads.h"

namespace foundation {

/// Keeps one interstitial and one rewarded ad loaded for the whole run, and pays each reward to the request that
/// showed its ad. Gameplay asks through RewardedAd.h.
class AdMobManager : public SingletonDontDestroyOnLoad<AdMobManager> {
public:
    /// Whether app-open ads may be shown.
    bool isShowedAOA = false;

    /// Says whether an ad was ready. If it is watched to the end, `grant` runs once, `delay` scaled seconds later,
    /// provided that `asker` still exists. An ad that is skipped or fails leaves nothing behind.
    bool ShowRewardedAd(engine::Component& asker, std::function<void()> grant, float delay = 0);
    void ShowInterstitialAd();
    void ShowAppOpenAd();

    /// A kind that failed to load stays empty until it is loaded again.
    void Load(online::AdKind kind);
    bool IsReady(online::AdKind kind) const;

    void LoadAdBanner();
    void DestroyAd();

private:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void Show(online::AdKind kind, std::function<void()> rewarded = {});
    void OnNotice(online::AdKind kind, const online::AdNotice& notice);

    bool hasBanner = false;
};

}  // namespace foundation
