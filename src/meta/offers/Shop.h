#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/ui/BaseButton.h"
#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"
#include "meta/offers/OfferTables.h"

namespace meta {

/// Says how much cash was just added.
class UIRewardPopup : public foundation::UICtrl {
public:
    Ref<engine::Text> textAddCashAmount;

    /// Like "+2500".
    void SetText(int amount) const;
};

/// The hotel's shop of packs.
class UiShop : public foundation::UICtrl {
public:
    /// Opened over the shop on each pack that is taken.
    Ref<UIRewardPopup> uiRewardPopup;

    void GiveRW(const IAPAmountRW& pack) const;
};

/// Trades gems for cash. With too few it is grey.
class ButtonChangeGemToCash : public foundation::BaseButton {
public:
    explicit ButtonChangeGemToCash(const Exchange& rate) : rate(rate) {}

private:
    void OnUpdate() override;
    void OnClick() override;
    bool IsAffordable() const;

    Exchange rate;
};

/// A showcase whose pictures shrink away and come back as the next set, every few seconds.
class SkinChangeByTime : public Component {
public:
    std::vector<Ref<engine::Image>> skinImages;
    /// Each set has a sprite for every image. The first is showing.
    std::vector<std::vector<engine::Sprite>> imageForChanges;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void Change();

    size_t currentImageIndex = 0;
};

}  // namespace meta
