// A room's new level is on the disk with the free design and its experience as soon as the picker opens: the game
// ended by the system over the picker starts again with both, and a design picked adds no second helping.
#include "content/saves/KilledChild.h"
#include "foundation/save/SharedSave.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/tables/ZoneProfile.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/HotelSaves.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;
namespace chores = playtest::chores;

/// The first zone built at level 1, with the first room's upgrade on sale and the cash to pay for it. Returns the
/// experience.
int PrepareSave(Bot& bot) {
    playtest::PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    auto& save = *foundation::SharedSave::Current();
    foundation::HotelJson& record = save.userJson.hotelList.at(0);
    for (auto& room : record.zones.at(0).rooms) {
        room = {.id = room.id, .level = 1, .isOpened = 1, .isUpgraded = room.id == 0 ? 1 : 0};
    }
    record.cashAmount = 1000;
    save.SaveGameUserHotel();
    const int exp = record.expAmount;
    bot.Kill();
    return exp;
}

hotel::RoomCtrl& FirstRoom() { return chores::Room(0); }
const hotel::RoomProfile& SecondLevel() { return hotel::ZoneProfile::Load(0).Room(0).roomProfiles.at(2); }

/// Pays the first room's upgrade by pointer, and reports the experience with the picker open.
int BuyUpgrade(Bot& bot) {
    bot.LaunchInto("Game");
    playtest::WaitUntilHidden(bot, "Opening");
    chores::Buy(bot, *FirstRoom().upgradeRoom);
    playtest::WaitUntilShown(bot, "DesignPicker");
    return chores::Game().collectedExp;
}

TEST(KilledDesignPick, KeepsTheFreeDesignAndItsExperience) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    Bot bot({.seed = seed});
    const int exp = PrepareSave(bot);
    const int freeExp = SecondLevel().listRoom.at(0).exp;
    ASSERT_GT(freeExp, 0);

    const auto seen = saves::KillAfterReport([&] {
        Bot child({.seed = seed, .dataDir = bot.DataDir()});
        return BuyUpgrade(child);
    });
    EXPECT_EQ(seen, exp + freeExp) << "what the player saw with the picker open, or nothing if it never opened";

    bot.LaunchInto("Game");
    EXPECT_EQ(FirstRoom().Level(), 2);
    EXPECT_EQ(FirstRoom().roomJsonProfile->idInterior, 0);
    EXPECT_EQ(chores::Game().collectedExp, exp + freeExp);
    EXPECT_FALSE(playtest::IsShown("DesignPicker"));
    bot.Kill();
}

TEST(KilledDesignPick, ADesignPickedGivesItsExperienceOnce) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    Bot bot({.seed = seed});
    const int exp = PrepareSave(bot);
    BuyUpgrade(bot);
    playtest::TapButton(bot, "Classic/Get");
    EXPECT_EQ(chores::Game().collectedExp, exp + SecondLevel().listRoom.at(0).exp);
    bot.Kill();
    bot.LaunchInto("Game");
    EXPECT_EQ(chores::Game().collectedExp, exp + SecondLevel().listRoom.at(0).exp);
    bot.Kill();
}

}  // namespace
