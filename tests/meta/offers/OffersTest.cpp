/*
 * Checks what is offered to the player and when, from the texts of packs and the rows of ad
 * rewards to the daily offer, the gem exchange and money bags. The first two tests work on plain
 * tables; the others play the hotel through a Bot, tapping buttons by path and waiting for panels.
 * PrepareBuiltHotel comes before the launch where a grown hotel is needed, while the beginner
 * starts without it.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "foundation/core/Keys.h"
#include "foundation/save/SharedSave.h"
#include "foundation/ui/PopupManager.h"
#include "hotel/display/UIManager.h"
#include "hotel/lobby/LobbyManager.h"
#include "hotel/state/GameManager.h"
#include "meta/offers/AdOffers.h"
#include "meta/offers/OfferTables.h"
#include "online/Services.h"
#include "playtest/HotelSaves.h"
#include "playtest/Walk.h"
#include "playtest/scenarios/MetaPanels.h"

namespace {

using namespace playtest;
using foundation::PopupManager;
using panels::IsHeld;

// Cash drops the rest, so 1999 reads 1K, while gems keep it as 1.999K. Below 1000 both are written
// out.
TEST(OffersTest, PacksShowThousandsWholeForCashAndExactForGems) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {999, "999", "999"}, {1000, "1K", "1K"}, {1999, "1K", "1.999K"}, {2500, "2K", "2.5K"}};
    for (const auto& [amount, cash, gems] : cases) {
        const meta::IAPAmountRW pack{"Pack", amount, amount};
        EXPECT_EQ(pack.CashText(), cash);
        EXPECT_EQ(pack.GemText(), gems);
    }
}

// Level 7 lies between the rows 5 and 10 and takes 5; 12 is past the last row and keeps 10. Below
// the first row, or without rows, the result is null.
TEST(OffersTest, AdRewardsComeFromTheHighestRowReached) {
    meta::OfferTables tables;
    tables.rewardProfiles = {{2}, {5}, {10}};
    for (const auto& [level, row] : {std::pair(5, 5), {7, 5}, {12, 10}}) {
        EXPECT_EQ(tables.RewardProfileAt(level)->level, row) << level;
    }
    EXPECT_EQ(tables.RewardProfileAt(1), nullptr);
    EXPECT_EQ(meta::OfferTables().RewardProfileAt(7), nullptr);
}

TEST(OffersTest, ABeginnerIsOfferedNothingAndEarnsNoQuestProgress) {
    Bot bot;
    bot.LaunchInto("Game");
    bus::Send(keys::SaveCash, 500);
    bot.Wait(1.5f);
    for (const char* path : {"DailyOffer", "Shop", "Gifts", "Social"}) EXPECT_FALSE(IsShown(path)) << path;
    EXPECT_FALSE(engine::Prefs::HasKey("LastSavedTime"));
    for (const auto& quest :
         foundation::SharedSave::Current()->dailyQuestManagerJson.GetSpace("Hotel")->dailyQuestJsons) {
        EXPECT_EQ(quest.manyDid, 0);
    }
}

TEST(OffersTest, TheDailyOfferWaitsForTheWelcomeAndThePiggyBank) {
    Bot bot;
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    bot.Wait(1.5f);
    EXPECT_FALSE(IsShown("DailyOffer")) << "on the first day";
    engine::Prefs::SetInt("WelcomeBack", 1);
    bot.SkipTime(86400);
    bot.Restart();

    WaitUntilHidden(bot, "Opening");
    TapButton(bot, "WelcomeBack/Claim");
    bot.Wait(1);
    // The welcome is gone but the piggy bank is still open, and the offer has to wait for that
    // too.
    EXPECT_FALSE(IsShown("DailyOffer"));
    TapButton(bot, "Piggy/Close");
    WaitUntilShown(bot, "DailyOffer", 1);
    EXPECT_TRUE(IsHeld());
}

TEST(OffersTest, TheDailyOfferGreetsEveryHotelStartUntilItIsTakenAndPaysOnceADay) {
    Bot bot;
    PrepareBuiltHotel(bot, 1);
    const auto greets = [&bot] {
        WaitUntilHidden(bot, "Opening");
        bot.Wait(0.5f);
        return IsShown("DailyOffer");
    };
    for (int day = 1; day <= 2; ++day) {
        // In the first round this gets past the first day, on which nothing is offered; in the
        // second it makes the taken offer due again.
        bot.SkipTime(86400);
        bot.LaunchInto("Game");
        ASSERT_TRUE(greets());
        TapButton(bot, "DailyOffer/Close");
        // Loads the scene again without restarting the game, which must be enough for a declined
        // offer to return.
        engine::Scenes::Load("Game");
        bot.Step(3);
        ASSERT_TRUE(greets()) << "after it was declined";
        TapButton(bot, "DailyOffer/Close");
        bot.Wait(0.5f);

        for (const char* path : {"Shop", "Shop/Deal"}) TapButton(bot, path);
        const int gems = panels::Purse().Gems();
        TapButton(bot, "DailyOffer/Take");
        EXPECT_GT(panels::Purse().Gems(), gems);
        bot.LaunchInto("Game");
        EXPECT_FALSE(greets()) << "after it was taken";
        for (const char* path : {"Shop", "Shop/Deal"}) TapButton(bot, path);
        bot.Wait(0.5f);
        // The shop still opens the offer, but its button is shown and cannot be tapped.
        EXPECT_TRUE(IsShown("DailyOffer/Take") && !CanTap("DailyOffer/Take"));
    }
}

TEST(OffersTest, TheGemOfferLeadsToTheExchangeAndLeavesThePanelBeneathInCharge) {
    Bot bot;
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
    hotel::UIManager::Current()->OpenUIPiggyBank();
    PopupManager::Show(&PopupManager::uiGemOfferManager);
    // The gem offer lies over the piggy bank. Closing it brings up the exchange, and closing that
    // uncovers the bank, so play is held before each cross and free only after the last.
    for (const char* cross : {"GemOffer/Close", "Exchange/Close", "Piggy/Close"}) {
        EXPECT_TRUE(IsHeld()) << cross;
        TapButton(bot, cross);
        bot.Wait(0.5f);
    }
    EXPECT_FALSE(IsHeld());
}

/// Passes the cloud copy's writes on, noting the hotel's gems at each.
class GemsAtEachWrite : public online::CloudDocuments {
public:
    explicit GemsAtEachWrite(std::unique_ptr<online::CloudDocuments> documents) : documents(std::move(documents)) {}

    void Set(const std::string& collection, const std::string& id, std::string json,
             online::Reply<online::Outcome> done) override {
        // Read before the write is passed on, so the number is what the purse held when the write
        // was made.
        gems.push_back(hotel::GameManager::Instance()->Gems());
        documents->Set(collection, id, std::move(json), std::move(done));
    }
    void Get(const std::string& collection, const std::string& id, online::Reply<online::Snapshot> done) override {
        documents->Get(collection, id, std::move(done));
    }

    std::vector<int> gems;

private:
    std::unique_ptr<online::CloudDocuments> documents;
};

TEST(OffersTest, AMoneyBagPaidInGemsReachesTheCloudCopyWithItsPrice) {
    Bot bot;
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
    hotel::GameManager& game = *hotel::GameManager::Instance();
    // Bags come to a player short of cash.
    game.LessMoney(game.Cash());
    game.AddGem(meta::UIBonusCashManager::kGemPrice);
    const int gems = game.Gems();
    auto& documents = online::Services::Get().documents;
    auto watched = std::make_unique<GemsAtEachWrite>(std::move(documents));
    // The vector lives in the heap object, so this reference survives the move of its owner and
    // holds for as long as the service keeps the wrapper.
    const std::vector<int>& writes = watched->gems;
    documents = std::move(watched);

    const auto lobby = hotel::LobbyManager::Instance();
    bot.WaitUntil(
        "a money bag turns up", [&] { return static_cast<bool>(lobby->Bag()); }, 90);
    WalkTo(bot, *lobby->Bag());
    WaitUntilShown(bot, "BagOffer");
    // Counted just before the tap, so that an earlier write cannot pass for one made by the
    // purchase.
    const std::size_t before = writes.size();
    TapButton(bot, "BagOffer/Gems");
    ASSERT_GT(writes.size(), before);
    EXPECT_EQ(writes.back(), gems - meta::UIBonusCashManager::kGemPrice);
}

}  // namespace
