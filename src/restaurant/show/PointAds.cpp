/*
 * Fills a pad's image while the player rests on it, then shows a rewarded ad and hands it Reward,
 * which the subclass defines, as the callback.
 */
#include "restaurant/show/PointAds.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/ui/ElementTweens.h"
#include "engine/ui/Image.h"
#include "foundation/core/Tags.h"
#include "foundation/services/RewardedAd.h"
#include "online/Analytics.h"
#include "restaurant/show/PoleCtrl.h"

namespace restaurant {

using engine::tween::FillAmount;

void PointAds::OnEnable() {
    tween.Kill();
    hasStarted = false;
    fillAmount->fillAmount = 0;
}

void PointAds::OnTriggerStay(Collider& other) {
    // A held pointer keeps the pad from starting, but doesn't stop a fill under way.
    if (hasStarted || !other.HasTag(tags::kPlayer) || engine::Input::PointerHeld()) return;
    hasStarted = true;
    tween.Kill();
    tween = Play(
        FillAmount(fillAmount, 1, 1).OnComplete([this] { foundation::ShowRewardedAd(*this, [this] { Reward(); }); }));
}

void PointAds::OnTriggerExit(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    hasStarted = false;
    // Ends an unfinished fill before its OnComplete, so leaving early brings no ad.
    tween.Kill();
    tween = Play(FillAmount(fillAmount, 0, 0.5f));
}

void PointAdsDancerPoleDancing::Reward() {
    online::LogEvent("reward_restaurant");
    Self().GetInParents<PoleCtrl>()->Special();
}

}  // namespace restaurant
