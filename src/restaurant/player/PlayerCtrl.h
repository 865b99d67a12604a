#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/player/Avatar.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// The restaurant's avatar: `BuildPlayer<PlayerCtrl>(position, controllers::RestaurantAvatar())`. Its own object also
/// carries a PlayerManager, a PlayerHoldFood, a HumanHoldToiletPaper and a Clean.
class PlayerCtrl : public foundation::MoskSingleton<PlayerCtrl, foundation::Avatar> {
public:
    /// Where spent bills start.
    Ref<Object> dropMoney;

    // Found.
    Ref<PlayerHoldFood> playerHoldFood;
    Ref<HumanHoldToiletPaper> holdToiletPaper;

private:
    void OnFindReferences() override;
    void OnEnable() override;
};

}  // namespace restaurant
