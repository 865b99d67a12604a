/*
 * Checks what survives when the restaurant is left by a quit, a pause or a kill and then entered
 * again. The usual path is to change something, let the bot take a step, end the game and compare
 * the newly loaded scene or the saved record. Objects belong to a scene and are gone after a
 * relaunch, so they have to be looked up again rather than kept. The tutorial's end and its reward
 * are played through several such exits.
 */
#include <filesystem>

#include "engine/storage/Prefs.h"
#include "foundation/save/SharedSave.h"
#include "restaurant/RestaurantTest.h"
#include "restaurant/staff/BarmanCtrl.h"
#include "restaurant/staff/CleanerCtrl.h"
#include "restaurant/staff/WaiterCtrl.h"
#include "restaurant/tutorial/Tutorial.h"

namespace restaurant {

namespace {

using foundation::SharedSave;
using playtest::SavedRestaurant;
using SavingTest = RestaurantTest;

TEST_F(SavingTest, AnUnfinishedTutorialStartsOverAndWritesNoSharedRecordThatWasNotRead) {
    Launch();
    EXPECT_EQ(SavedRestaurant().barZoneJson.barJsons.at(0).cashAmount, Bar().FullPrice());
    StandAt(Bar().buyPoint->Self());
    Until("the bar is bought", [] { return Bar().IsUnlock(); });
    // Gives the game something more that it might save, so that the missing User.json below says
    // more than that nothing had happened.
    Game().AddGem(3);
    bot.Restart();
    EXPECT_EQ(Game().Cash(), 200);
    EXPECT_FALSE(Bar().IsUnlock());
    EXPECT_FALSE(std::filesystem::exists(bot.DataDir() + "/User.json"));
}

// A plain TEST, because each case needs a bot of its own and the fixture has only one.
TEST(TutorialEnd, PaysOnceAndKeepsThePurchasesHoweverTheGameEnds) {
    struct Case {
        const char* when;
        std::vector<const char*> taps;
        bool crashes;
    };
    for (const Case& each :
         {Case{"a quit in the menu", {}, false}, Case{"a quit at the reward", {"MenuPopup/Close"}, false},
          Case{"a crash at the reward", {"MenuPopup/Close"}, true},
          Case{"a quit after it", {"MenuPopup/Close", "RewardCash/Claim"}, false}}) {
        SCOPED_TRACE(each.when);
        playtest::Bot bot;
        bot.LaunchInto("Restaurant");
        playtest::Restaurateur(bot).FollowTutorial();
        // Read before any button is tapped, so the reward is not yet in it.
        const int cash = Game().Cash();
        for (const char* button : each.taps) playtest::TapButton(bot, button);
        each.crashes ? bot.Kill() : bot.Quit();
        bot.LaunchInto("Restaurant");
        // The sum is the same whether the reward was claimed, left open or cut off by a crash: 300
        // once, neither lost nor paid again at the next launch.
        EXPECT_EQ(Game().Cash(), cash + 300);
        EXPECT_TRUE(Tutorial::IsDone() && Bar().IsUnlock() && Table().IsRunning());
    }
}

TEST_F(SavingTest, APaidBarEndsTheTutorialBeforeAnyGuidance) {
    Enter();
    // Leaves a record that contradicts itself: the bar is paid for but the tutorial counts as
    // pending.
    engine::Prefs::SaveInt("TutRestaurant", 0);
    // The step comes before the kill so that the changed flag is part of what the next launch
    // reads.
    bot.Step();
    bot.Kill();
    Launch();
    bot.Wait(1);
    EXPECT_TRUE(Tutorial::IsDone());
    EXPECT_FALSE(Tutorial::Instance()->Target());
}

TEST_F(SavingTest, ARecordIsRestoredAsItIsAndCompletedWhereItFallsShort) {
    // Two values that must come back unchanged, 33 and 4, are mixed with two that need help: a
    // list without waiters and a food level of 99.
    Enter([](RestaurantJson& record) {
        record.toiletZoneJson.toiletAreaJsons.at(0).cashAmount = 33;
        AreaOf(record).eatTimeJsons.at(0).idSkinChair = 4;
        AreaOf(record).waiterJsons.clear();
        record.kitchenJson.foods.at(0).levelFood = 99;
    });
    EXPECT_EQ(Toilets().buyPoint->PurchaseAmount(), 33);
    // A waiter with no entry in the record starts at the full price, not at 0, which would make
    // the post free.
    EXPECT_EQ(Dining().waiterCtrls.at(1)->buyPoint->PurchaseAmount(), Dining().waiterCtrls.at(1)->FullPrice());
    EXPECT_GT(Menu().Find("Beer")->Profile().moneyErn, 0);

    Table().buyPoint->Self().SetActive(true);
    EXPECT_FALSE(Table().buyPoint->IsRunning()) << "a paid pad never returns";

    // Makes the game write its record while running, so the completed state can be compared with
    // what was loaded.
    bot.PauseAndResume();
    RestaurantJson saved = SavedRestaurant();
    EXPECT_EQ(AreaOf(saved).eatTimeJsons.at(0).cashAmount, 0);
    EXPECT_EQ(AreaOf(saved).eatTimeJsons.at(0).idSkinChair, 4);
    EXPECT_EQ(AreaOf(saved).waiterJsons.size(), Dining().waiterCtrls.size());
}

TEST_F(SavingTest, EachPurchaseIsWrittenAsItIsMade) {
    // Functions instead of references, because the kill destroys these objects. Called again after
    // the launch, each finds the one in the new scene.
    const std::vector<std::pair<const char*, std::function<Unlockable&()>>> things{
        {"a table", []() -> Unlockable& { return Table(1); }},
        {"the toilets", []() -> Unlockable& { return Toilets(); }},
        {"the pole", []() -> Unlockable& { return Pole(); }},
        {"a receptionist", []() -> Unlockable& { return *Lobby().receptionistCtrls.at(0); }},
        {"a waiter", []() -> Unlockable& { return *Dining().waiterCtrls.at(1); }},
        {"a cleaner", []() -> Unlockable& { return *Dining().cleanerCtrls.at(0); }},
        {"a barman", []() -> Unlockable& { return *Bar().barmanCtrls.at(0); }},
    };
    Enter();
    for (const auto& [name, thing] : things) thing().buyPoint->Unlock();
    const auto dish = std::ranges::find(Menu().listAllFood, false, &Food::isUnlock);
    ASSERT_NE(dish, Menu().listAllFood.end());
    // Copied into a string of its own, since the dish does not outlive the kill but its name is
    // needed afterwards.
    const std::string dishName(dish->Name());
    bus::Send(keys::UnlockFood, dishName);
    bot.Step();
    // No quit comes first, so anything saved only on leaving would be lost.
    bot.Kill();

    Launch();
    for (const auto& [name, thing] : things) EXPECT_TRUE(thing().IsUnlock()) << name;
    EXPECT_TRUE(Menu().Find(dishName)->isUnlock);
}

TEST_F(SavingTest, RewardsGoByNameSpaceAndWhatIsSharedIsWrittenAtOnce) {
    Enter();
    bus::Send(keys::AddCashByNameSpace, "Hotel", 7);
    bus::Send(keys::AddCashByNameSpace, "Restaurant", 50);
    // The starting 200 plus 50. The 7 for the hotel must not show up here.
    EXPECT_EQ(playtest::ReadText(bot, "UITop/Cash"), "250");

    // The profile with id 2 has to exist before its insurance is saved, or there would be no entry
    // to count up to 1.
    SharedSave::Current()->gachaJson.listGachaProfileJsons = {{.id = 2}};
    bus::Send(keys::SaveGachaInsurance, 2);
    bus::Send(keys::AddOrDeducGachaAmount, 4);
    bus::Send(keys::AddCoinAmount, 9);
    bot.Step();
    bot.Kill();
    Launch();
    EXPECT_EQ(SharedSave::Current()->gachaJson.listGachaProfileJsons.at(0).amountInsurance, 1);
    EXPECT_EQ(playtest::ReadText(bot, "UITop/Tickets"), "4");
    EXPECT_EQ(Game().AbilityCoins(), 9);
}

}  // namespace

}  // namespace restaurant
