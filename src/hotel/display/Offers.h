#pragma once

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
    Ref<engine::Button> buttonNoThank;

    /// Opens it on that item.
    void SetItem(ItemPicker& pickup);

private:
    void OnCreate() override;

    void Grant();
    void TakeItemAway();

    /// The item that was touched.
    Ref<ItemPicker> item;
};

}  // namespace hotel
