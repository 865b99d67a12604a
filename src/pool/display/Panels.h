#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/ui/UIBase.h"
#include "pool/Forward.h"

namespace pool {

class ButtonUpgrade;

/// Offers a player who stands on a pad without cash its price, and a bit more, for an ad.
class UINotEnoughManager : public foundation::MoskSingleton<UINotEnoughManager> {
public:
    Ref<foundation::UIBase> container;
    Ref<engine::Text> moneyTxt;
    Ref<engine::Button> adsButton;
    Ref<engine::Button> closeButton;

    void Offer(int priceLeft);

private:
    void OnCreateInstance() override;
    void WatchAd();

    int moneyAds = 0;
};

/// Offers the item that the player has stopped on, for an ad. Either way the pickup is gone afterwards.
class UIItem : public foundation::UIBase {
public:
    Ref<engine::Text> nameItem;
    Ref<engine::Text> benefit;
    /// Shows the item's own model, in a live picture.
    Ref<engine::ModelRenderer> meshRenderer;
    Ref<engine::Button> adsButton;
    Ref<engine::Button> closeButton;

    void OpenUIItem(ItemDetector& pickup);

private:
    void OnCreate() override;
    void CloseUIItem();

    int idItem = 0;
};

/// Lets the player choose the model of a sunbed whose upgrade has just been paid. Each tap takes effect at once.
class UIUpgradeController : public foundation::UIBase {
public:
    Ref<ButtonUpgrade> buttonUpgrade;
    Ref<engine::Button> closeButton;

    void Open(UpgradePoolBed& upgrade);

private:
    void OnCreate() override;
    void Close();

    Ref<UpgradePoolBed> targetUpgrade;
};

}  // namespace pool
