/*
 * Gives gameplay free functions and ready-made components over the two managers, and treats a
 * missing manager as having no ad to show and ads switched off.
 */
#include "foundation/services/RewardedAd.h"

#include <utility>

#include "foundation/services/AdMobManager.h"
#include "foundation/services/RemoteConfigManager.h"

namespace foundation {
namespace {

constexpr float kCallBackDelay = 0.1f;

bool Show(engine::Component& asker, std::function<void()> grant, float delay) {
    const auto ads = AdMobManager::Instance();
    return ads && ads->ShowRewardedAd(asker, std::move(grant), delay);
}

}  // namespace

bool IsUseAds() {
    const auto config = RemoteConfigManager::Instance();
    return config && config->isUseAds;
}

bool ShowRewardedAd(engine::Component& asker, std::function<void()> grant) { return Show(asker, std::move(grant), 0); }

bool ShowRewardedAdCallBack(engine::Component& asker, std::function<void()> grant) {
    return Show(asker, std::move(grant), kCallBackDelay);
}

void HideWithoutAds::OnEnable() {
    // The flag is read only on enabling. If it arrives later, the object stays hidden until
    // something activates it again.
    if (!IsUseAds()) Self().SetActive(false);
}

void RewardedAdButton::OnEnable() {
    if (hideWithoutAds && !IsUseAds()) Self().SetActive(false);
}

void RewardedAdButton::OnClick() {
    // The result is dropped, so a press while no ad is ready does nothing.
    ShowRewardedAd(*this, [this] { OnReward(); });
}

}  // namespace foundation
