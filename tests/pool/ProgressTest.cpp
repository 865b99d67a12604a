/*
 * Plays the pool as a paying player and checks that cash, gems, prices left, upgrades and stars
 * hold through a crash, a quit or a change of scene. Preferences set the starting state, standing
 * on a pad pays into it, and a relaunch shows what was really saved. Crash kills the game without
 * quitting, so whatever is found after it must have been written earlier. Objects are looked up
 * again after each relaunch.
 */
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/timing/Time.h"
#include "foundation/save/SharedSave.h"
#include "foundation/services/UIInterManager.h"
#include "playtest/Controls.h"
#include "pool/PoolTest.h"
#include "pool/annex/RoomController.h"
#include "pool/annex/UpgradePoint.h"
#include "pool/cash/Pile.h"
#include "pool/pads/PadOwners.h"
#include "pool/pads/StageController.h"
#include "pool/pads/UpgradePoolBed.h"

namespace pool {
namespace {

using playtest::ReadText;
using playtest::TapButton;

TEST_F(PoolTest, APileCountsWhatItCannotShowAndSharesNoBillWithAnother) {
    Enter();
    const auto piles = engine::FindAll<MoneyManager>();
    for (int bill = 0; bill < 60; ++bill) piles[0]->Collect({});
    bot.Wait(1);
    for (int bill = 0; bill < 6; ++bill) piles[1]->Collect({});
    bot.Wait(1);
    const auto billsShown = [&] {
        return std::ranges::count_if(engine::FindAll<engine::ModelRenderer>(),
                                     [&](const auto& model) { return model->Self().name == piles[0]->prefab.Name(); });
    };
    // The first pile shows 54 of its 60 bills, the second all 6 of its own.
    EXPECT_EQ(billsShown(), 54 + 6);

    StandOn(*piles[0]);
    bot.Wait(1);
    // All 60 bills pay, 5 each, including the 6 that were never shown, and emptying this pile
    // leaves the other's bills in place.
    EXPECT_EQ(Game().Cash(), 300);
    EXPECT_EQ(billsShown(), 6);
}

TEST_F(PoolTest, AnySceneChangeSavesCashGemsAndThePriceLeftTogether) {
    Enter({{"MoneyPool", 35}});
    StandOn(*bot.See<ReceptionUnlock>()->buyPoint);
    bot.Step(2);
    const int left = bot.See<ReceptionUnlock>()->buyPoint->PurchaseAmount();
    // The whole 35 went into the pad, so the price left and the cash of 0 must be saved as a pair;
    // with only one of them the player would lose or regain the 35.
    EXPECT_EQ(left, PriceOf(PoolPrices::Load().reception, 1) - 35);
    Game().AddGem(2);
    engine::Time::SetScale(5);

    engine::Scenes::Load("Game");
    bot.Step(2);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(foundation::SharedSave::Current()->GemAmount(), 2);
    Crash();
    EXPECT_EQ(Game().Cash(), 0);
    EXPECT_EQ(bot.See<ReceptionUnlock>()->buyPoint->PurchaseAmount(), left);
}

TEST_F(PoolTest, AGiftThatCannotBeClaimedAgainSurvivesACrash) {
    Enter();
    TapButton(bot, "Login");
    TapButton(bot, "Claim");
    bot.WaitUntil("the gift is paid", [] { return Game().Cash() > 0; });
    const int cash = Game().Cash();
    // Killed as soon as the cash arrives, so the payment has to be saved at once and not on
    // quitting.
    Crash();
    EXPECT_EQ(Game().Cash(), cash);
}

TEST_F(PoolTest, WritesNoUserRecordThatItHasNotRead) {
    // Starts without Enter, so no preferences are prepared and no user record has been read. Gems
    // added in that state must not create the file.
    Crash();
    Game().AddGem(3);
    bot.Quit();
    EXPECT_FALSE(std::filesystem::exists(bot.DataDir() + "/User.json"));
}

TEST_F(PoolTest, AFinishedPadFallsSilentAndSurvivesACrash) {
    Enter({{"MoneyPool", 80}});
    const auto owner = bot.See<BuyPointReceptionPool>();
    StandOn(*owner->buyPoint);
    EXPECT_THAT(engine::Audio::Audible(), testing::Contains("Paying"));
    bot.WaitUntil("it is paid", [&] { return owner->IsUnlocked(); });
    EXPECT_THAT(engine::Audio::Audible(), testing::Not(testing::Contains("Paying")));

    Crash();
    EXPECT_EQ(Game().Cash(), 30);
    EXPECT_TRUE(bot.See<BuyPointReceptionPool>()->IsUnlocked());
}

TEST_F(PoolTest, TheCashOfferPaysThePriceLeftAndMore) {
    // With 999 left the offer is 200 more than the price; with 1000 left the text is shortened to
    // thousands, with a comma as the decimal sign. The cash is 0, so nothing can be paid and the
    // offer appears.
    for (const auto& [left, text] : {std::pair{999, "+1199"}, {1000, "+1,5k"}}) {
        Enter({{"MoneyPool", 0}, {"ReceptionAmount", left}});
        StandOn(*bot.See<ReceptionUnlock>()->buyPoint);
        bot.Step(2);
        EXPECT_EQ(ReadText(bot, "NotEnough/Amount"), text);
    }
}

TEST_F(PoolTest, ASunbedUpgradeLastsEvenIfNoModelWasChosen) {
    Enter({{"MoneyPool", 500}, {"PoolBedLevel1UpgradePoint0", 1}});
    Seat(0).Dirty();
    StandOn(*engine::Find<UpgradePoolBed>()->upgradePoint);
    playtest::WaitUntilShown(bot, "SunbedPicker");
    // The new model takes over the dirt of the old one, used towels included, before anything is
    // picked.
    const SeaSeatComponent& model = Seat(0).Model(Seat(0).IdComponent());
    EXPECT_TRUE(model.Self().ActiveInHierarchy());
    EXPECT_TRUE(model.usedTowels->ActiveInHierarchy());

    Crash();
    // Nothing was picked, so the id is 0, yet only the step of level 2 runs: the one already paid
    // for is not offered again.
    EXPECT_EQ(Seat(0).IdComponent(), 0);
    const auto upgrades = engine::FindAll<UpgradePoolBed>();
    ASSERT_EQ(upgrades.size(), PoolPrices::Load().seaSeatLevels.size()) << "the first sunbed's steps";
    for (const auto& upgrade : upgrades) EXPECT_EQ(upgrade->upgradePoint->IsRunning(), upgrade->offer.level == 2);
}

TEST_F(PoolTest, TheMusicPadStaysAwayForItsFullTimeAfterEachChange) {
    Enter();
    const auto pad = bot.See<StageController>()->buyPointChangeMusic;
    // Two rounds, so that a countdown left over from the first would show as a shorter second
    // wait.
    for (int change = 0; change < 2; ++change) {
        pad->rewarded.Emit();
        foundation::UIInterManager::SetIsActiveOtherUI(true);
        const float away = bot.WaitUntil(
            "the pad is back", [&] { return pad->IsRunning(); }, 300);
        EXPECT_NEAR(away, PoolTimings::Load().timeToActiveStage, 0.1);
    }
}

TEST_F(PoolTest, AZonesLockLiftsAtItsLevelOrAbove) {
    const auto second = [] { return engine::FindAll<ZoneController>(engine::Search::IncludeInactive).at(1); };
    Enter();
    const int needed = second()->zoneData.levelIndex;
    Enter({{"LevelIndex", needed - 1}, {"MaxStar", 1}});
    EXPECT_FALSE(second()->buyPoint->Self().ActiveSelf());
    // Reaches the needed level while the zone is already loaded, so the pad must appear without a
    // relaunch.
    Game().AddStar(1);
    EXPECT_TRUE(second()->buyPoint->Self().ActiveSelf());

    Enter({{"LevelIndex", needed + 2}});
    EXPECT_TRUE(second()->buyPoint->Self().ActiveSelf());
    EXPECT_FALSE(second()->lockZone->ActiveSelf());
}

TEST_F(PoolTest, ARoomUpgradeKeepsItsPriceLeftAndItsStarsThroughARestart) {
    Enter({{"MoneyPool", 10}, {"Zone1", 1}, {"Zone1Room1", 1}, {"Zone1Room1UpgradeLevel", 2}});
    const int price = bot.See<UpgradePoint>()->PurchaseAmount();
    StandOn(*bot.See<UpgradePoint>());
    bot.Wait(0.5f);
    bot.Quit();
    Crash();
    EXPECT_EQ(bot.See<UpgradePoint>()->PurchaseAmount(), price - 10);

    // To the last coin.
    Game().AddMoney(price - 10);
    // The cash is now exactly what is still owed after the first 10, so the upgrade has to
    // complete with nothing to spare.
    StandOn(*bot.See<UpgradePoint>());
    playtest::WaitUntilShown(bot, "RoomPicker");
    TapButton(bot, "RoomPicker/Card2");
    Crash();
    EXPECT_EQ(bot.See<RoomController>()->LevelId(), "20");
    EXPECT_EQ(Game().collectedStar, 5);
    EXPECT_EQ(bot.See<UpgradePoint>()->PurchaseAmount(), bot.See<RoomController>()->Data().moneyToUpgrade[2]);
}

}  // namespace

}  // namespace pool
