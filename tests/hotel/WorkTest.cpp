/*
 * Follows the daily work of the hotel: guests pay and tip, the player, cleaners and loaders tidy
 * up and carry paper, and bonuses and items change how fast or how far this goes. Most tests force
 * one awkward moment by setting a flag, sending a bus message or calling a method in the middle of
 * a run. They then let time pass and check that the work still ends properly and that the sums
 * agree.
 */
#include "HotelTest.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "hotel/cash/Money.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/display/Offers.h"
#include "hotel/guests/Multiple.h"
#include "hotel/lobby/ItemPicker.h"
#include "hotel/lobby/ItemsManager.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/toilets/LoaderCtrl.h"
#include "hotel/toilets/PaperReceiver.h"
#include "hotel/toilets/RollStack.h"
#include "hotel/toilets/ToiletController.h"

namespace hotel {
namespace {

using Work = HotelTest;

int DirtySpots(const RoomCtrl& room) {
    return static_cast<int>(std::ranges::count_if(room.Spots(), [](const auto& spot) { return spot->IsDirty(); }));
}

TEST_F(Work, APileStopsAtItsLimitAndLeavesNoBillBehind) {
    Enter();
    MoneyCollector& pile = *Hotel().deskManager->moneyCollector;
    pile.limitMoney = 2005;
    // 35 + 1900 = 1935; the 500 would pass the limit and is cut to the 70 that still fit, and the
    // last 10 adds nothing.
    for (int payment : {35, 1900, 500, 10}) pile.AddMoney({}, payment);
    EXPECT_EQ(pile.SumMoney(), 2005);

    bot.Wait(1);
    StandOn(pile);
    bot.Wait(2);
    // The 100 of a new hotel and the full pile of 2005.
    EXPECT_EQ(Game().Cash(), 2105);
    // Inactive bills are searched too, so one that was merely hidden would be found.
    EXPECT_THAT(engine::FindAll<Money>(engine::Search::IncludeInactive), testing::IsEmpty());
}

TEST_F(Work, EachBonusToTheMagnetAndTheAuraReplacesTheLast) {
    Enter();
    const auto& magnet = *FindPart<PlayerMagnet>(Player());
    const auto& aura = *FindPart<PlayerClean>(Player());
    const auto radius = [](const Component& reach) { return reach.Self().Require<engine::Collider>().Radius(); };
    struct Ability {
        std::function<void(int)> send;
        std::function<float()> value;
    };
    // Each entry pairs the message that sends a bonus with a reading of the value it changes, so
    // one loop can test all three.
    const Ability abilities[] = {
        {[](int bonus) { bus::Send(keys::Ab_Increases_the_cash_collection_radius, bonus); },
         [&] { return radius(magnet); }},
        {[](int bonus) { bus::Send(keys::Ab_Increase_the_cleaning_radius, bonus); }, [&] { return radius(aura); }},
        {[](int bonus) { bus::Send(keys::Ab_Increase_the_cleaning_speed, bonus); }, [&] { return aura.timerClean; }},
    };
    for (const auto& [send, value] : abilities) {
        const float before = value();
        send(50);
        EXPECT_FLOAT_EQ(value(), 1.5f * before);
        // The bonus is reckoned from the value before any bonus: 20 after 50 gives 1.2 times that
        // value, whereas stacking would give 1.8 times.
        send(20);
        EXPECT_FLOAT_EQ(value(), 1.2f * before);
    }
}

TEST_F(Work, ACleaningSpeedBonusReachesASpotAlreadyBeingCleaned) {
    Enter([](Record& record) { OpenZone(record.zones[0]); });
    // A spot in each of two rooms: at the aura's speed throughout, then with the speed doubled soon after the start.
    float seconds[2] = {};
    for (const int id : {0, 1}) {
        Room(id).ExitRoom();
        const Ref<CleanIndicator> spot = Room(id).FirstDirtySpot();
        StandOn(*spot);
        // The bonus is held back until cleaning has begun, so a speed that was read once at the
        // start would leave this spot as slow as the first.
        if (id == 1) {
            bot.Wait(0.2f);
            bus::Send(keys::Ab_Increase_the_cleaning_speed, 100);
        }
        seconds[id] = bot.WaitUntil("the spot is clean", [&] { return !spot->IsDirty(); });
    }
    // If the first spot takes 2 seconds, the second takes 0.2 and then half of the other 1.8, so
    // 1.1 in all, well below the 1.5 allowed.
    EXPECT_LT(seconds[1], 0.75f * seconds[0]);
}

TEST_F(Work, ABillAboveAPilesHeightStartsItsStackAgainAtTheFoot) {
    Enter();
    MoneyCollector& pile = *Hotel().deskManager->moneyCollector;
    const Vec3 foot = pile.moneyTargets.front();
    const auto newest = [&] { return FindParts<Money>(pile).back(); };
    int bills = 0;
    do {
        // One dividend is the worth of one bill, so each round adds a single bill and the sum can
        // be checked against their number.
        pile.AddMoney(pile.Position(), pile.dividend);
        ++bills;
        // The new bill needs time to fly to its place before its position is read. The first one
        // lies at the foot anyway, so the loop looks for a later bill there and gives up at 200.
        bot.Wait(1);
    } while (bills < 200 && (bills == 1 || engine::Distance(pile.Self().ToLocal(newest()->Position()), foot) > 0.01f));

    EXPECT_LT(bills, 200);
    EXPECT_EQ(pile.SumMoney(), bills * pile.dividend);
    for (const auto& bill : FindParts<Money>(pile)) {
        EXPECT_LT(pile.Self().ToLocal(bill->Position()).y - foot.y, pile.height);
    }
}

TEST_F(Work, TheDeskLowersTheBarrierOfARoomThatItPassesOver) {
    Enter([](Record& record) {
        OpenZone(record.zones[0]);
        HireReceptionist(record);
    });
    // With the first room busy, the desk has to choose the second and bar it.
    Room(0).isRoomBusy = true;
    bot.WaitUntil("the second room is chosen", [] { return Room(1).IsBanned(); });
    Room(0).isRoomBusy = false;
    // The first room is free again and is now preferred, so the bar has to move: left in place, it
    // would keep the second room shut with no guests on their way.
    Hotel().deskManager->CheckRoomsAvailable();
    EXPECT_TRUE(Room(0).IsBanned());
    EXPECT_FALSE(Room(1).IsBanned());
}

TEST_F(Work, DisturbedGuestsGoHomeWithoutATip) {
    Enter(HireReceptionist);
    Ref<Multiple> couple;
    // The guests are caught as they check in, because the test needs to know later when this very
    // couple is gone.
    Hotel().deskManager->checkingIn.Connect(Game(), [&](Multiple& arrived, RoomCtrl&) { couple = arrived; });
    bot.WaitUntil("the guests are in bed", [] { return Room(0).lightOff->ActiveSelf(); });
    // The flag is set by hand in place of whatever disturbs the guests, once the light is off and
    // they are in bed.
    Room(0).isGoOut = true;
    bot.Wait(0.6f);
    EXPECT_TRUE(Room(0).IsDirty());

    // The reference turns empty when the guests are destroyed, so a tip left on the way out would
    // already be in the pile.
    bot.WaitUntil("they have left", [&] { return !couple; });
    EXPECT_EQ(Room(0).moneyCollector->SumMoney(), 0);
}

TEST_F(Work, ARoomBoughtLaterTipsWithTheBonus) {
    Enter();
    // A bonus of 1000 percent makes a tip 11 times as large. It is sent before the room is bought,
    // so the room has to pick up a bonus whose message it did not get as an open room.
    bus::Send(keys::Ab_Increases_the_tip_income, 1000);
    Room(1).buyPoint->Complete();
    Room(1).ExitRoom();
    EXPECT_GE(Room(1).moneyCollector->SumMoney(), 11 * Room(1).Profile().minMoneyDrop);
}

TEST_F(Work, ACleanerFinishesARoomThatIsRedesignedAroundIt) {
    Enter([](Record& record) {
        OpenZone(record.zones[0]);
        HireCleaner(record.zones[0]);
        record.zones[0].rooms[0].level = 2;
    });
    RoomCtrl& room = Room(0);
    room.ExitRoom();
    // Two dirty spots left means that one is done and the cleaner is in the middle of its round.
    bot.WaitUntil("a spot is clean", [&] { return DirtySpots(room) == 2; });
    bot.Wait(0.2f);
    // The redesign exchanges the spots under the cleaner. The two that were dirty must stay so,
    // and the cleaner has to find them in the new design, or the room would never be free.
    room.SetInteriorSets(1);
    EXPECT_EQ(DirtySpots(room), 2);
    bot.WaitUntil("the room is free", [&] { return room.IsFree(); });
}

TEST_F(Work, ALoaderThatArrivesEmptyHandedTriesAgain) {
    Enter([](Record& record) {
        record.zones[0].toiletJson.isUnlocked = 1;
        record.lobbyJson.storageJson.loaders[0].isUnlock = 1;
    });
    const ToiletController& toilet = *Zone(0).toiletController;
    PaperReceiver& holder = *toilet.toiletPoints.at(0)->paperReceiver;
    // The roll is used up exactly, so that the check after it finds the holder empty and a loader
    // sets out.
    for (int use = 0; use < toilet.Table().peePerPaper; ++use) holder.RePeeRemaining();
    holder.CheckRoll();

    const LoaderCtrl& loader = *Hotel().storageCtrl->loaderCtrls.at(0);
    RollStack& rolls = *FindPart<RollStack>(loader);
    bot.WaitUntil("it is nearly there", [&] { return engine::Distance(loader.Position(), holder.Position()) < 4; });
    // The roll is taken away just before the loader arrives, so it reaches the holder with nothing
    // to hand over.
    rolls.DeactivateToiletPaper();
    bot.Wait(4);
    EXPECT_FALSE(holder.IsPaper());
    // The loader has to go back for another roll by itself; nothing calls it a second time here.
    bot.WaitUntil(
        "it has brought another roll", [&] { return holder.IsPaper(); }, 60);
}

TEST_F(Work, AnOfferOpensOncePerVisit) {
    Enter();
    const auto panel = bot.See<UIRewardPopupItem>();
    const auto item = bot.See<ItemPicker>();
    const Vec3 start = Player().Position();
    for (int visit = 0; visit < 2; ++visit) {
        StandOn(*item);
        bot.Wait(0.5f);
        ASSERT_TRUE(panel->isOpen);
        panel->Close();
        // The avatar still stands on the item, so this wait shows that a closed panel does not
        // open again during the same visit.
        bot.Wait(0.5f);
        EXPECT_FALSE(panel->isOpen);
        // Walking off ends the visit, and the second pass shows that the offer can then open
        // again.
        Player().Self().SetPosition(start);
        bot.Step(2);
    }
}

TEST_F(Work, ASecondSpeedItemReplacesTheFirst) {
    Enter();
    ItemsManager& items = *ItemsManager::Instance();
    const float onFoot = Player().speed;
    for (int id : {0, 1}) {
        items.ActiveItem(id);
        bot.Step();
        // Both items give 1.5 times the speed on foot; if they stacked, the second pass would read
        // 2.25 times.
        EXPECT_FLOAT_EQ(Player().speed, 1.5f * onFoot);
    }
    EXPECT_FALSE(items.Item(0).Self().ActiveSelf());

    // The wait runs just past the second item's time. The speed must return to the one on foot,
    // not to the one that the first item had given.
    bot.Wait(items.Item(1).timeToUse + 0.1f);
    EXPECT_FLOAT_EQ(Player().speed, onFoot);
    EXPECT_FALSE(items.Item(1).Self().ActiveSelf());
}

}  // namespace

}  // namespace hotel
