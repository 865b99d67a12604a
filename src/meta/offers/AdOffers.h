#pragma once

#include "foundation/ui/BasePopup.h"
#include "foundation/ui/UICtrl.h"
#include "meta/Vocabulary.h"

/// The panels that pay for an ad.
namespace meta {

struct PackageOfferData;

/// Pays cash, gems or ability coins. The first two grow with the hotel's level.
class UIRewardByAds : public foundation::UICtrl {
public:
    Ref<engine::Text> textCash;
    Ref<engine::Text> textGem;
    Ref<engine::Text> textCarrot;

    /// Not at level 1.
    void Open() override;
    void ClickedCash();
    void ClickedGems();
    void ClickedCarrot();

private:
    void OnLateUpdate() override;

    /// The hotel's level that the amounts were taken for.
    int levelSave = 0;
    int amountCashRW = 500;
    int amountGenRW = 5;
};

/// A list of packages, for a player who has run short.
class UIPackageOfferManager : public foundation::BasePopup {
public:
    void Claim(const PackageOfferData& package);
};

/// The offer of the lobby's money bag, for an ad or for gems.
class UIBonusCashManager : public foundation::BasePopup {
public:
    static constexpr int kGemPrice = 5;

    Ref<engine::Text> amountText;

    void ClaimByAds();
    /// With too few it leads to the gem offer, and the bag stays.
    void ClaimByGems();
    /// Takes the bag away. The popup's close button calls it too.
    void NoThanks();

private:
    void BeforeShow() override;

    int moneyAmount = 0;
};

}  // namespace meta
