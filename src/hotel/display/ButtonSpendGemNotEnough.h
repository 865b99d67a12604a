#pragma once

#include "engine/scene/Signal.h"
#include "foundation/ui/BaseButton.h"
#include "hotel/Forward.h"

namespace hotel {

/// Sells something for gems, through the button on its object. With too few it is grey, and opens the gem offer.
class ButtonSpendGemNotEnough : public foundation::BaseButton {
public:
    int gemAmount = 5;
    /// The gems have been taken.
    engine::Signal<> paid;

private:
    void OnUpdate() override;
    void OnClick() override;

    bool IsAffordable() const;
};

/// The design picker's gem button is the same button.
using ButtonUpgradeRoomByGem = ButtonSpendGemNotEnough;

}  // namespace hotel
