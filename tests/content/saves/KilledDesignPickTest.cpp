// The game ended by the system over the design picker starts again with the room's new level in its free design and
// that design's experience, and a design picked before the end gives its experience only once.
#include "content/saves/KilledChild.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/save/SharedSave.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ExpSO.h"
#include "hotel/tables/ZoneProfile.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/HotelSaves.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;
namespace chores = playtest::chores;

struct Start {
    int exp = 0;
    int level = 0;
};

/// The first zone built at level 1, with the first room's upgrade on sale and the cash to pay for it. With
/// `shortOfALevel` the free design's experience raises the hotel a level.
Start PrepareSave(Bot& bot, bool shortOfALevel) {
    playtest::PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    auto& save = *foundation::SharedSave::Current();
    foundation::HotelJson& record = save.userJson.hotelList.at(0);
    for (auto& room : record.zones.at(0).rooms) {
        room = {.id = room.id, .level = 1, .isOpened = 1, .isUpgraded = room.id == 0 ? 1 : 0};
    }
    record.cashAmount = 1000;
    if (shortOfALevel) record.expAmount = hotel::ExpSO::Load().Row(record.level).expNeedToUp - 1;
    save.SaveGameUserHotel();
    engine::SaveFiles::Get().Commit();
    const Start start{record.expAmount, record.level};
    bot.Kill();
    return start;
}

hotel::RoomCtrl& FirstRoom() { return chores::Room(0); }
int FreeDesignExp() { return hotel::ZoneProfile::Load(0).Room(0).roomProfiles.at(2).listRoom.at(0).exp; }

/// Pays the first room's upgrade by pointer, and returns when the picker is open.
int BuyUpgrade(Bot& bot) {
    bot.LaunchInto("Game");
    playtest::WaitUntilHidden(bot, "Opening");
    chores::Buy(bot, *FirstRoom().upgradeRoom);
    playtest::WaitUntilShown(bot, "DesignPicker");
    return 1;
}

TEST(KilledDesignPick, StartsAgainWithTheFreeDesignAndItsExperience) {
    ASSERT_GT(FreeDesignExp(), 0);
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    for (const bool shortOfALevel : {false, true}) {
        SCOPED_TRACE(shortOfALevel ? "the design's experience reaches a level" : "within the level");
        Bot bot({.seed = seed});
        const Start start = PrepareSave(bot, shortOfALevel);
        const bool opened = saves::KillAfterReport([&] {
                                Bot child({.seed = seed, .dataDir = bot.DataDir()});
                                return BuyUpgrade(child);
                            }).has_value();
        ASSERT_TRUE(opened) << "the child ended before the picker opened";

        bot.LaunchInto("Game");
        EXPECT_EQ(FirstRoom().Level(), 2);
        EXPECT_EQ(FirstRoom().roomJsonProfile->idInterior, 0);
        EXPECT_EQ(chores::Game().collectedExp, start.exp + FreeDesignExp());
        EXPECT_FALSE(playtest::IsShown("DesignPicker"));
        // The level that it reaches is announced, and pays, as it would have in the game that ended.
        if (shortOfALevel) {
            EXPECT_EQ(chores::Game().levelExp, start.level + 1);
            playtest::WaitUntilShown(bot, "LevelUp", 3);
        }
        bot.Kill();
    }
}

TEST(KilledDesignPick, ADesignPickedGivesItsExperienceOnce) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    Bot bot({.seed = seed});
    const Start start = PrepareSave(bot, false);
    BuyUpgrade(bot);
    playtest::TapButton(bot, "Classic/Get");
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(chores::Game().collectedExp, start.exp + FreeDesignExp()) << launch;
        EXPECT_EQ(FirstRoom().roomJsonProfile->idInterior, 0) << launch;
        bot.Kill();
        bot.LaunchInto("Game");
    }
}

}  // namespace
