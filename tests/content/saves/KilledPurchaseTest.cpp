// A purchase in the hotel is on the disk as soon as the player sees it: the game ended by the system right after one
// starts again with it.
#include "content/saves/KilledChild.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/save/SharedSave.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/HotelSaves.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;
namespace chores = playtest::chores;

constexpr int kCash = 1000;
constexpr int kGems = 12;
constexpr int kPrice = 60;
constexpr int kFinishGems = 5;

/// The first zone built but for its last room, whose pad has `kPrice` left to pay.
void PrepareSave(Bot& bot, int cash) {
    playtest::PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    auto& save = *foundation::SharedSave::Current();
    foundation::HotelJson& record = save.userJson.hotelList.at(0);
    auto& room = record.zones.at(0).rooms.back();
    room = {.id = room.id, .purchareAmount = kPrice};
    record.cashAmount = cash;
    record.gemAmount = kGems;
    save.SaveGameUserHotel();
    engine::SaveFiles::Get().Commit();
    bot.Kill();
}

hotel::RoomCtrl& LastRoom() { return *chores::FirstZone().rooms.back(); }

/// Makes the purchase by pointer, for a child process that is killed once the player can see it.
int MakePurchase(const std::string& folder, unsigned seed, const std::function<void(Bot&)>& purchase) {
    Bot bot({.seed = seed, .dataDir = folder});
    bot.LaunchInto("Game");
    playtest::WaitUntilHidden(bot, "Opening");
    purchase(bot);
    return 1;
}

struct Purchase {
    const char* name;
    int cash;
    std::function<void(Bot&)> make;
    int cashAfter;
    int gemsAfter;
};

TEST(KilledPurchase, IsThereWhenTheGameStartsAgain) {
    const Purchase purchases[] = {
        {"a pad paid off", kCash, [](Bot& bot) { chores::Buy(bot, *LastRoom().buyPoint); }, kCash - kPrice, kGems},
        {"a pad finished for gems", 0,
         [](Bot& bot) {
             chores::GoTo(bot, LastRoom().buyPoint->Self());
             playtest::WaitUntilShown(bot, "Finish");
             playtest::TapButton(bot, "Finish/Gems");
             bot.WaitUntil("the room is bought", [] { return LastRoom().IsOpened(); });
         },
         0, kGems - kFinishGems},
    };
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.name);
        Bot bot({.seed = seed});
        PrepareSave(bot, purchase.cash);

        const bool made =
            saves::KillAfterReport([&] { return MakePurchase(bot.DataDir(), seed, purchase.make); }).has_value();
        ASSERT_TRUE(made) << "the child ended before the purchase";

        bot.LaunchInto("Game");
        EXPECT_TRUE(LastRoom().IsOpened());
        EXPECT_FALSE(LastRoom().buyPoint->Self().ActiveSelf());
        EXPECT_EQ(hotel::GameManager::Instance()->Cash(), purchase.cashAfter);
        EXPECT_EQ(hotel::GameManager::Instance()->Gems(), purchase.gemsAfter);
        bot.Kill();
    }
}

}  // namespace
