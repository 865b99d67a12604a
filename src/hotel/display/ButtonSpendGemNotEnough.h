#pragma once

#include <functional>

#include "foundation/ui/BaseButton.h"
#include "hotel/Forward.h"

namespace hotel {

/// Sells something for gems, through the button on its object. With too few it is grey, and opens the gem offer.
class ButtonSpendGemNotEnough : public foundation::BaseButton {
public:
    int gemAmount = 5;
    /// Hands over what it sells, or answers false when that is no longer to be had: the gems are taken only after it
    /// has answered true, in the same save.
    std::function<bool()> spend;

private:
    void OnUpdate() override;
    void OnClick() override;

    bool IsAffordable() const;
};

/// The design picker's gem button is the same button.
using ButtonUpgradeRoomByGem = ButtonSpendGemNotEnough;

}  // namespace hotel
