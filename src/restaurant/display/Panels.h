#pragma once

#include "foundation/ui/TimedFill.h"
#include "foundation/ui/UICtrl.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// A panel of the restaurant. It holds the avatar like any other, but lets the interstitial countdown run on.
class UICtrl : public foundation::UICtrl {
public:
    void Open() override;
    void Close() override;

private:
    void OnLateUpdate() override;
};

/// Offers to finish the pad on which the cash has run out, for gems or for an ad.
class UINotEnough : public UICtrl {
public:
    Ref<engine::Text> textPriceLeft;
    Ref<engine::Button> buttonGem;
    Ref<engine::Button> buttonAds;
    int gemAmount = 5;

    void OpenFor(SpendPoint& pad);

private:
    void OnFindReferences() override;
    void OnUpdate() override;
    bool IsAffordable() const;
    void SpendByGem();
    void DoneSpendPoint();

    Ref<SpendPoint> spendPoint;
};

/// Shows a gift of cash, and pays it when it is closed.
class UIRewardCash : public UICtrl {
public:
    Ref<engine::Text> textAmountCash;

    void OpenWith(int amountCashRW);
    void Close() override;
};

/// Covers the start of the scene, until the FillLoading inside it is full.
class UILoading : public UICtrl {
    void OnCreate() override { Open(); }
};

class FillLoading : public foundation::TimedFill {
    void OnFull() override { Self().GetInParents<UILoading>()->Close(); }
};

}  // namespace restaurant
