/*
 * Climbs two ability ladders, one on the ability page and one in the abilities panel, that are
 * paid from the same ability coins. Coins are given through the mode, which saves and announces
 * them, and UpgradeAbility is then called on the panels directly. The tests cover the top of both
 * ladders, a price missed by one coin and a price met exactly.
 */
#include "../WardrobeTest.h"
#include "engine/storage/Prefs.h"
#include "meta/abilities/AbilityPage.h"
#include "meta/abilities/AbilitySO.h"
#include "meta/abilities/LadderView.h"
#include "meta/abilities/UIAbilitiesManager.h"
#include "meta/skins/UISkin.h"

namespace meta {
namespace {

using AbilityTest = WardrobeTest;

TEST_F(AbilityTest, BothLaddersEndAtTheirTopAndAnnounceEachStepOnceInEveryScene) {
    int cost = 0;
    for (const auto& step : AbilitySO::Load().abilityProfiles) cost += step.amountToUpgrade;
    for (const auto& step : AbilitySO::Load().abilities) cost += step.coinCost;
    mode->AddCoinUpgradeAbility(cost + 500);
    // Forty tries are more than either ladder has steps; those past the top must cost nothing,
    // which leaves the 500 extra coins.
    for (int i = 0; i < 40; ++i) {
        The<AbilityPage>().UpgradeAbility();
        The<UIAbilitiesManager>().UpgradeAbility();
    }
    const float speed = foundation::Avatar::Current()->speed;
    EXPECT_GT(speed, foundation::PlayerController::Instance()->initialValueSpeed);

    Launch();
    // One more coin makes the mode announce the abilities again after the restart, and the speed
    // must not grow by it.
    mode->AddCoinUpgradeAbility(1);
    EXPECT_EQ(mode->AbilityCoins(), 501);
    EXPECT_EQ(foundation::Avatar::Current()->speed, speed);
    EXPECT_EQ(mode->userJson.levelAbility, 29);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelAbilities"), 12);
    EXPECT_EQ(The<AbilityPage>().textLevel->Value(), "Max Level");
    EXPECT_EQ(The<AbilityPage>().textLevel3d->Value(), "Max Level");
    for (const auto& ladder : {The<AbilityPage>().ladder, The<UIAbilitiesManager>().ladder}) {
        EXPECT_FALSE(ladder->resourcesAndButtonUpgrade->ActiveSelf());
        EXPECT_FALSE(ladder->dots.back()->ActiveSelf());
    }
}

TEST_F(AbilityTest, OneCoinShortLeadsToAnOfferAndTheExactPriceBuys) {
    auto& page = The<AbilityPage>();
    auto& popups = *foundation::PopupManager::Instance();
    popups.uiPackageOfferManager = popups.uiCoinOfferManager = offer;

    The<UIAbilitiesManager>().Show();
    The<UIAbilitiesManager>().UpgradeAbility();
    EXPECT_TRUE(offer->IsShown() && The<UIAbilitiesManager>().IsShown());
    offer->Hide();
    // The abilities panel is still open beneath the offer, so closing the offer must not free the
    // avatar.
    EXPECT_TRUE(IsAvatarHeld());
    The<UIAbilitiesManager>().Hide();

    mode->AddCoinUpgradeAbility(AbilitySO::Load().abilityProfiles[0].amountToUpgrade - 1);
    The<UISkin>().Open();
    page.UpgradeAbility();
    // Unlike the abilities panel above, the skin panel gives way to the offer.
    EXPECT_TRUE(offer->IsShown() && !The<UISkin>().isOpen && IsAvatarHeld());
    EXPECT_FALSE(page.ladder->dots.back()->ActiveSelf());

    mode->AddCoinUpgradeAbility(1);
    EXPECT_TRUE(page.ladder->dots.back()->ActiveSelf());
    page.UpgradeAbility();
    EXPECT_EQ(mode->AbilityCoins(), 0);
    EXPECT_EQ(page.textLevel->Value(), "Level 2");
    EXPECT_EQ(page.textLevel3d->Value(), "Level 2");
}

}  // namespace
}  // namespace meta
