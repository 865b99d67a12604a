#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/services/RewardedAd.h"
#include "meta/skins/SkinProfile.h"

namespace meta {

/// Offers one way to unlock the skin on show: it counts ads, or takes gems.
class ButtonLockSkin : public foundation::RewardedAdButton {
public:
    engine::Sprite adsFace;
    engine::Sprite gemFace;
    engine::Signal<> unlocked;

    void SetConditionSkin(const ConditionSkin& condition, int id);

private:
    void OnClick() override;
    void OnReward() override;

    bool IsAffordable() const;
    void SetText();
    void Unlock();

    ConditionSkin conditionSkin;
    int idSkin = 0;
};

}  // namespace meta
