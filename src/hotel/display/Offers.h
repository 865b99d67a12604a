#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/ui/UICtrl.h"
#include "hotel/Forward.h"

namespace hotel {

class GemButton;

/// Offers to finish a nearly paid pad for an ad or for gems.
class UIRewardDoneSpendPoint : public foundation::UICtrl {
public:
    Ref<engine::Button> buttonAds;
    Ref<GemButton> buttonGem;
    Ref<engine::Button> buttonClose;
    /// Optional: shows what is left to pay.
    Ref<engine::Text> textPriceLeft;

    void Offer(Pad& pad);

private:
    void OnCreate() override;

    void DoneSpendPoint();

    Ref<Pad> objSpend;
};

/// Offers a speed item for an ad; and a money bag too, in a scene without the bag's own popup.
class UIRewardPopupItem : public foundation::UICtrl {
public:
    /// The item's name, or "+" and the bag's cash.
    Ref<engine::Text> textName;
    /// Optional: what it is good for.
    Ref<engine::Text> textBenefit;
    Ref<engine::Image> imageItem;
    engine::Sprite bagPicture;
    Ref<engine::Button> buttonAds;
    Ref<engine::Button> buttonNoThank;

    void Offer(ItemPicker& pickup);

private:
    void OnCreate() override;

    void Grant();
    void NoThankAds();

    /// The bag or item that was touched.
    Ref<ItemPicker> item;
};

}  // namespace hotel
