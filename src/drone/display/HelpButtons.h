#pragma once

#include "foundation/services/RewardedAd.h"

namespace drone {

/// Trades an ad for the ban of a node.
class BanBtn : public foundation::RewardedAdButton {
    void OnLateUpdate() override;
    void OnClick() override;
    void OnReward() override;
};

/// Trades an ad for the last turn.
class UndoBtn : public foundation::RewardedAdButton {
    void OnLateUpdate() override;
    void OnReward() override;
};

}  // namespace drone
