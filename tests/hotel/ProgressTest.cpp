/*
 * Plays whole sessions of the hotel to check that cash, gems, experience and purchases survive a
 * kill and bring out what they should. A test enters with an edited record, puts the avatar on a
 * pad or calls the game directly, lets the bot run time forward, and then reads the live objects.
 * Crash loads the scene anew, so what is checked after it is looked up again through the accessors
 * and not through references taken earlier.
 */
#include "HotelTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "foundation/services/DataManager.h"
#include "foundation/travel/WorldMap.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/display/ExpUI.h"
#include "hotel/display/UILevelUp.h"
#include "hotel/pads/LobbyPads.h"
#include "hotel/pads/OfferedUpgrade.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/parking/ParkingManager.h"
#include "hotel/state/HotelDecor.h"
#include "hotel/tables/ExpSO.h"
#include "hotel/tables/LobbyProfile.h"
#include "hotel/toilets/ToiletController.h"
#include "online/Services.h"
#include "playtest/Controls.h"
#include "playtest/Walk.h"

namespace hotel {
namespace {

using Progress = HotelTest;

TEST_F(Progress, ACrashInMidPaymentLosesNothing) {
    Enter([](Record& record) {
        record.cashAmount = 1000;
        record.zones[0].rooms[1].purchareAmount = 800;
    });
    StandOn(*Room(1).buyPoint);
    bot.Wait(0.5f);
    const int left = Room(1).buyPoint->PurchaseAmount();
    // Unless part of the price is paid and part is still open, the kill would not fall in mid
    // payment and the test would prove nothing.
    ASSERT_TRUE(left > 0 && left < 800);

    Crash();
    EXPECT_EQ(Room(1).buyPoint->PurchaseAmount(), left);
    // The purse held 1000 and the room asked 800, so 200 remains beyond the price, plus whatever
    // is unpaid: with 500 left, 300 was spent and 700 must remain.
    EXPECT_EQ(Game().Cash(), 200 + left);
}

// Standing on a pad pays, however the avatar came to be on it; only the next pad that a purchase brings out underfoot
// waits for a step.
TEST_F(Progress, APadFoundUnderfootAfterTheAvatarStoppedPays) {
    Enter([](Record& record) { record.cashAmount = 1000; });
    Pad& pad = *Room(1).buyPoint;
    const int price = pad.PurchaseAmount();
    // The avatar is set down off the pad's centre without the swipe that StandOn makes, so its
    // position alone has to start the payment.
    Player().Self().SetPosition(pad.Position() + engine::Vec3(0.7f, 0, 0.7f));
    bot.Wait(0.5f);
    EXPECT_LT(pad.PurchaseAmount(), price);
}

TEST_F(Progress, APadWithNothingLeftToPayUnlocksWithoutCashAndTheCameraReturns) {
    // With the purse and the price both at 0 no money can move, so the unlocking must not depend
    // on a payment taking place.
    Enter([](Record& record) { record.cashAmount = record.zones[0].rooms[1].purchareAmount = 0; });
    // Still, since a glance never takes the view from a player who steers.
    Player().Self().SetPosition(Room(1).buyPoint->Position());
    bot.Step(3);
    EXPECT_TRUE(Room(1).IsOpened());
    EXPECT_TRUE(Room(2).buyPoint->IsOnSale());
    // The target is kept to tell the look at the opened room from a later look at something else.
    const auto shown = foundation::CameraFollow::Instance()->camTarget;
    EXPECT_FALSE(IsCameraOnPlayer());
    bot.Wait(1.6f);
    // The advice may go on to look at what it speaks of, but the room has had its look.
    const auto now = foundation::CameraFollow::Instance()->camTarget;
    EXPECT_TRUE(IsCameraOnPlayer() || now != shown) << now->Path();
}

TEST_F(Progress, ASignInFlagStillRestoresTheHotelAndKeepsWhatIsEarned) {
    Enter([](Record& record) { record.cashAmount = 100; });
    // The flag is set before the kill so that the next launch starts with it; the 100 must come
    // back from the record all the same.
    engine::Prefs::SaveInt("IsLoginGooglePlay", 1);
    Crash();
    EXPECT_EQ(Game().Cash(), 100);

    MoneyCollector& pile = *Hotel().deskManager->moneyCollector;
    pile.AddMoney(pile.Position(), 30);
    StandOn(pile);
    bot.Wait(1);
    EXPECT_EQ(Game().Cash(), 130);
    // The second kill shows that the 30 taken from the pile was saved as well, and that the flag
    // does not bring back the older 100.
    Crash();
    EXPECT_EQ(Game().Cash(), 130);
}

TEST_F(Progress, WhatChangesBeforeTheRestoreIsAddedToTheSavedBalances) {
    Enter([](Record& record) {
        record.cashAmount = 100;
        record.gemAmount = 20;
    });
    // Launch, scene load and a single step are done by hand here, since the changes below have to
    // arrive before the saved balances are restored.
    bot.Kill();
    bot.Launch();
    bot.Wait(0.5f);
    engine::Scenes::Load("Game");
    bot.Step();
    Game().AddMoney(30);
    Game().AddGem(3);
    Game().LessGem(5);
    bot.Step();
    // The sums are 100 + 30 = 130 cash and 20 + 3 - 5 = 18 gems. The second pass reads them after
    // a crash, so the changes must be saved once and not added again.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(Game().Cash(), 130);
        EXPECT_EQ(Game().Gems(), 18);
        Crash();
    }

    // Spending gems also brings the cloud copy up to date.
    foundation::DataManager& cloud = *foundation::DataManager::Instance();
    // An unusual level marks the user in memory, so that finding it in the stored document proves
    // that the copy was written after this point.
    cloud.user.level = 77;
    Game().LessGem(1);
    std::string stored;
    online::Services::Get().documents->Get(
        "UserData", cloud.userId, {&Game(), [&](const online::Snapshot& copy) { stored = copy.json.value_or(""); }});
    bot.Step(2);
    EXPECT_THAT(stored, testing::HasSubstr(R"("level":77)"));
}

TEST_F(Progress, TheFinishPanelTakesGemsOnlyForAPadStillForSale) {
    for (const bool paidMeanwhile : {false, true}) {
        SCOPED_TRACE(paidMeanwhile ? "paid meanwhile" : "still for sale");
        Enter([](Record& record) {
            record.cashAmount = 0;
            record.gemAmount = 12;
            // Finishing these 60 costs 5 gems, so 12 become 7 when the pad is still for sale.
            record.zones[0].rooms[1] = {.id = 1, .purchareAmount = 60};
        });
        StandOn(*Room(1).buyPoint);
        playtest::WaitUntilShown(bot, "Finish");
        // The pad is completed under the open panel, so that the tap on the gem button comes too
        // late.
        if (paidMeanwhile) Room(1).buyPoint->Complete();
        // Read after the purchase above, so that the experience it brought is not counted again;
        // in that pass the tap itself must add 0.
        const int exp = Game().collectedExp;
        playtest::TapButton(bot, "Finish/Gems");

        EXPECT_EQ(Game().Gems(), paidMeanwhile ? 12 : 7);
        EXPECT_TRUE(Room(1).IsOpened());
        EXPECT_EQ(Game().collectedExp, exp + (paidMeanwhile ? 0 : Room(1).Profile().exp));
        EXPECT_FALSE(playtest::IsShown("Finish"));
        // The next pass enters from the beginning, so this session has to end first.
        bot.Kill();
    }
}

TEST_F(Progress, WhatIsBuiltAroundThePlayerLeavesAWayOut) {
    for (const Vec3& corner : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
        // The whole record is replaced by the first one, so each corner starts from the same
        // unbuilt hotel.
        Enter([](Record& record) { record = Hotel().FirstRecord(); });
        const Vec3 start = Player().Position();
        const Refs<BuyPoint> pads{Room(1).buyPoint, Zone(0).toiletController->buyPoint,
                                  Hotel().parkingManager->buyPoint};
        for (const auto& pad : pads) {
            // What a purchase builds may shut the avatar in on one side and not on another, so
            // each of the three pads is completed from all four corners.
            Player().Self().SetPosition(pad->Position() + 0.75f * corner);
            pad->Complete();
            bot.Wait(0.5f);
            // The way out counts as open when the walk back to the start ends without an
            // exception.
            EXPECT_NO_THROW(playtest::WalkTo(bot, start)) << pad->Self().Path();
        }
        bot.Kill();
    }
}

TEST_F(Progress, OpenRoomShowsOnlyAnUnboughtRoomOfItsZone) {
    Enter();
    // The message carries the zone and then the room. Room 0 is already open and must not get its
    // pad back, while room 2 of zone 1 shares its number with the one asked for and must stay
    // hidden.
    bus::Send(keys::OpenRoom, 0, 0);
    bus::Send(keys::OpenRoom, 0, 2);
    EXPECT_FALSE(Room(0).buyPoint->Self().ActiveSelf());
    EXPECT_TRUE(Room(2).buyPoint->Self().ActiveSelf());
    EXPECT_FALSE(Room(2, 1).buyPoint->Self().ActiveSelf());
}

TEST_F(Progress, TheLevelFollowsFromTheExperienceAndBringsItsPadsAndDecor) {
    // Nothing but the experience is edited: 25 must give level 3, and the level in the record has
    // to follow it.
    Enter([](Record& record) { record.expAmount = 25; });
    EXPECT_EQ(Game().levelExp, 3);
    EXPECT_EQ(Hotel().hotelJson->level, 3);
    EXPECT_TRUE(bot.See<ReceptionistBuyPoint>()->IsOnSale());
    EXPECT_TRUE(Zone(0).toiletController->buyPoint->IsOnSale());
    const auto decor = HotelDecor::Instance();
    EXPECT_EQ(decor->carpetMaterial.Get(), decor->looks.at(1).carpet);
}

TEST_F(Progress, TheSecondZoneAndLevelFivePutTheirPlacesOnTheMapAtOnce) {
    using foundation::MapPlace;
    Enter([](Record& record) {
        record.expAmount = 30;
        record.cashAmount = 1;
        // The second zone asks 1 and the purse holds 1, so standing on its pad is enough to open
        // it.
        record.zones.at(1).purchareAmount = 1;
    });
    EXPECT_FALSE(IsOnMap(MapPlace::Pool));
    // The first zone holds pads that lead to other zones, so the right one is found by the zone it
    // opens.
    StandOn(*foundation::FirstThat(Zone(0).buyPoints, [](const ZoneBuyPoint& pad) { return pad.zoneCtrl->id == 1; }));
    bot.WaitUntil("the ways out are introduced", [] { return playtest::IsShown("MapIntroduction"); });
    EXPECT_TRUE(IsOnMap(MapPlace::Pool));
    EXPECT_TRUE(IsCameraOnPlayer());

    EXPECT_FALSE(IsOnMap(MapPlace::Restaurant));
    Game().AddExp(10);
    EXPECT_TRUE(IsOnMap(MapPlace::Restaurant));
}

TEST_F(Progress, EachGainRaisesOneLevelAndEachLevelPaysOnce) {
    Enter([](Record& record) { record.expAmount = 30; });
    // 30 + 25 = 55 stops at level 5, and the gain of 1 after it gives level 6: one call never
    // climbs two levels, however large it is.
    Game().AddExp(25);
    EXPECT_EQ(Game().levelExp, 5);
    Game().AddExp(1);
    EXPECT_EQ(Game().levelExp, 6);

    bot.Wait(2.5f);
    const auto panel = bot.See<UILevelUp>();
    const auto claim = bot.See<ButtonNoThankLevelUp>();
    // The button is fired three times in a row, as by hasty taps; both levels must be paid, each
    // once, on top of the 100 that a new hotel starts with.
    for (int times = 0; times < 3; ++times) claim->button->clicked.Emit();
    EXPECT_FALSE(panel->isOpen);
    EXPECT_EQ(Game().Cash(), 100 + ExpSO::Load().Row(5).cashRW + ExpSO::Load().Row(6).cashRW);
}

TEST_F(Progress, AnUpgradePadSellsOneLevelAtATime) {
    Enter([](Record& record) {
        record.cashAmount = 5000;
        OpenZone(record.zones[0]);
        // Two levels are put on offer at once, so a pad that did not stop after the first sale
        // could go straight on to the second.
        record.zones[0].cleaners = {{.isUnlocked = 1, .manyLevelIsUpgradeCleaner = 2}};
    });
    const CleanerCtrl& cleaner = *Zone(0).cleanerCtrl;
    const Ref<UpgradeCleaner> pad = cleaner.upgradeCleaner;
    StandOn(*pad);
    bot.Wait(8);
    // It is back beneath a player who has not moved, and takes nothing.
    EXPECT_EQ(cleaner.cleanerJsonProfile->level, 1);
    EXPECT_EQ(Game().Cash(), 5000 - cleaner.Table().level[1].price);
    EXPECT_TRUE(pad->IsOnSale());
    EXPECT_EQ(pad->PurchaseAmount(), cleaner.Table().level[2].price);

    // StandOn ends with a short swipe, and that is the step for which a pad that came back
    // underfoot waits.
    StandOn(*pad);
    bot.Wait(8);
    EXPECT_EQ(cleaner.cleanerJsonProfile->level, 2);
    // Both offered levels are now sold, so the pad goes away instead of coming back with another
    // price.
    EXPECT_FALSE(pad->Self().ActiveSelf());
    EXPECT_TRUE(IsCameraOnPlayer());
}

TEST_F(Progress, AnUpgradeTurnThatReachesARoomWithNoLevelLeftStaysStopped) {
    Enter([](Record& record) {
        OpenZone(record.zones[0]);
        HireCleaner(record.zones[0]);
        auto& rooms = record.zones[0].rooms;
        // The edit runs inside a launched game, so it can read the live room's table. Writing the
        // room anew also takes away the turn that OpenZone gave it, which goes to the last room
        // instead.
        rooms.front() = {.id = rooms.front().id, .level = Room(0).Table().TopLevel(), .isOpened = 1};
        rooms.back().isUpgraded = 1;
    });
    const RoomCtrl& last = *Zone(0).rooms.back();
    ASSERT_TRUE(last.upgradeRoom->IsOnSale());
    // After the last room the turn comes round to the first, which is already at its top level, so
    // no pad may appear; the loop below checks this before and after a crash.
    last.upgradeRoom->Complete();
    bot.Wait(1);
    for (int launch = 0; launch < 2; ++launch) {
        for (const auto& room : Zone(0).rooms) EXPECT_FALSE(room->upgradeRoom->IsOnSale()) << room->Self().Path();
        Crash();
    }
}

TEST_F(Progress, QuittingOverAPanelKeepsWhatItWouldHaveGiven) {
    Enter([](Record& record) {
        record.expAmount = 39;
        OpenZone(record.zones[0]);
        HireCleaner(record.zones[0]);
    });
    // 39 + 1 = 40 reaches level 5, whose reward waits on a panel, and the room upgrade follows it;
    // the restart comes before either panel is answered.
    Game().AddExp(1);
    Room(0).upgradeRoom->Complete();
    bot.Wait(2);
    bot.Restart();
    EXPECT_EQ(Game().Gems(), ExpSO::Load().Row(5).gemRW);
    EXPECT_EQ(Game().collectedExp, 40 + Room(0).Design().exp);
    // The turn to upgrade must have moved on to the next room although the first one's panel was
    // never closed.
    EXPECT_TRUE(Room(1).upgradeRoom->IsOnSale());
}

TEST_F(Progress, ALaterZonesCleanerIsOfferedItsUpgradeWhenHired) {
    Enter([](Record& record) {
        OpenZone(record.zones[1]);
        // The offer is already in the record while the cleaner is not hired, so its pad has to
        // stay off until the purchase below.
        record.zones[1].cleaners.at(0).manyLevelIsUpgradeCleaner = 1;
    });
    const CleanerCtrl& cleaner = *Zone(1).cleanerCtrl;
    EXPECT_FALSE(cleaner.upgradeCleaner->IsOnSale());
    cleaner.buyPoint->Complete();
    EXPECT_TRUE(cleaner.upgradeCleaner->IsOnSale());
    EXPECT_EQ(cleaner.upgradeCleaner->PurchaseAmount(), cleaner.Table().level[1].price);
}

TEST_F(Progress, AStarFromThePoolFliesLikeANewOne) {
    Enter();
    // The second flight gets a star that has already shrunk or moved once; its scale, place and
    // flight time of about 3 seconds must match the first.
    for (int flight = 0; flight < 2; ++flight) {
        Game().AddExp(1);
        const Object& star = bot.See<StarFx>()->Self();
        EXPECT_EQ(star.LocalScale(), Vec3(1));
        EXPECT_EQ(star.LocalPosition(), Vec3(0));
        EXPECT_NEAR(bot.WaitUntil("the star has landed", [&] { return !star.ActiveSelf(); }), 3, 0.1);
    }
}

TEST_F(Progress, TheCarParkComesBackAtItsLevelAndOffersNoMoreThanItsTable) {
    Enter([](Record& record) {
        foundation::ParkingJson& parking = record.lobbyJson.parkingJson;
        parking.isOpened = parking.level = 1;
        parking.purchareAmount = 0;
    });
    const ParkingManager& parking = *Hotel().parkingManager;
    EXPECT_FALSE(parking.upgradeParking->IsOnSale());
    EXPECT_FALSE(bot.See<ParkingManBuyPoint>()->IsOnSale()) << "zone 5 is closed";

    // Two requests are sent, but above level 1 the table has a single level left, so just one may
    // be kept in the record.
    for (int zone = 0; zone < 2; ++zone) bus::Send(keys::OpenUpgradeParking);
    Crash();
    EXPECT_EQ(Hotel().parkingManager->parkingJson->manyLevelUp, 1);
    EXPECT_EQ(bot.See<UpgradeParking>()->PurchaseAmount(), LobbyProfile::Load().parkingSO.level[2].purchareAmount);
}

}  // namespace

}  // namespace hotel
