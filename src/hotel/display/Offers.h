#pragma once

#include "foundation/ui/PanelButtons.h"
#include "foundation/ui/UICtrl.h"
#include "hotel/Forward.h"

namespace hotel {

class ButtonSpendGemNotEnough;

/// Offers to finish a nearly paid pad for an ad or for gems.
class UIRewardDoneSpendPoint : public foundation::UICtrl {
public:
    Ref<engine::Button> buttonAds;
    Ref<ButtonSpendGemNotEnough> buttonGem;
    Ref<engine::Button> buttonClose;
    /// Optional: shows what is left to pay.
    Ref<engine::Text> textPriceLeft;

    void Offer(Pad& pad);

private:
    void OnCreate() override;

    /// Whether there was still a pad to finish.
    bool DoneSpendPoint();

    Ref<Pad> objSpend;
};

/// Offers a speed item for an ad.
class UIRewardPopupItem : public foundation::UICtrl {
public:
    Ref<engine::Text> nameItem;
    Ref<engine::Text> textBenefit;
    Ref<engine::Image> imageItem;
    Ref<engine::Button> buttonAds;

    /// Opens it on that item.
    void SetItem(ItemPicker& pickup);
    /// The player said no: the item goes.
    void TakeItemAway();

private:
    void OnCreate() override;

    void Grant();

    /// The item that was touched.
    Ref<ItemPicker> item;
};

/// The item offer's "No, thanks".
class ButtonNoThankAds : public foundation::ButtonNoThank {
    void DoSomething() override;
};

}  // namespace hotel
