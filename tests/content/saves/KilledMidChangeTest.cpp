// A change that the player makes, ended by the system just before any one of the disk operations that write it: the
// game starts again with all of the change or with none of it, whichever files and scenes it spans.
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "content/saves/CrashWalk.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/core/RunningMode.h"
#include "foundation/save/SharedSave.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "meta/offers/OfferPopups.h"
#include "playtest/Ads.h"
#include "playtest/Controls.h"
#include "playtest/HotelChores.h"
#include "playtest/HotelSaves.h"
#include "playtest/PoolSaves.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/RestaurantSights.h"
#include "playtest/SpaKeeper.h"
#include "playtest/Walk.h"
#include "support/EngineTest.h"

namespace {

using foundation::SharedSave;
using playtest::Bot;
using playtest::TapButton;
namespace chores = playtest::chores;

constexpr int kChef = 1;
constexpr int kTickets = 3;

unsigned Seed() { return testing::UnitTest::GetInstance()->random_seed(); }

/// Waits for the hotel to open, and closes whatever has come up to greet the player.
void Arrive(Bot& bot) {
    bot.LaunchInto("Game");
    playtest::WaitUntilHidden(bot, "Opening");
    bot.Wait(1);
    for (const std::string greeting : {"WelcomeBack", "DailyOffer"}) {
        if (!playtest::IsShown(greeting)) continue;
        TapButton(bot, greeting + "/Close");
        playtest::WaitUntilHidden(bot, greeting, 1);
    }
    playtest::DismissInterstitial(bot);
}

/// A young hotel with gacha tickets and five spare chefs, which are skin 1.
void PrepareWardrobe(Bot& bot) {
    playtest::PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    SharedSave& save = *SharedSave::Current();
    save.userJson.listSkins.at(kChef) = {.id = kChef, .isUnlock = 1, .amountSkin = 5};
    save.gachaJson.amountGachaCoin = kTickets;
    save.SaveGameUserHotel();
    save.SaveGachaES();
    // The step's end puts the records on the disk.
    bot.Step();
    bot.Kill();
}

/// The tickets, the skins with their duplicates and the boxes' pity counters.
std::string Wardrobe(Bot&) {
    const SharedSave& save = *SharedSave::Current();
    int skins = 0;
    for (const auto& skin : save.userJson.listSkins) skins += skin.isUnlock + std::max(skin.amountSkin, 0);
    int pity = 0;
    for (const auto& box : save.gachaJson.listGachaProfileJsons) pity += box.amountInsurance;
    return fmt::format("{} tickets, {} skins and duplicates, {} draws towards a special skin",
                       foundation::RunningMode::Current()->GachaTickets(), skins, pity);
}

// A draw takes the ticket from Gacha.json and puts the skin into User.json; a fusion takes the duplicates from
// User.json and puts the tickets into Gacha.json.
TEST(KilledMidChange, ADrawAndAFusionAreSavedWholeOrNotAtAll) {
    const auto open = [](std::initializer_list<std::string_view> buttons) {
        return [buttons = std::vector(buttons)](Bot& bot) {
            Arrive(bot);
            for (const std::string_view button : buttons) TapButton(bot, button);
        };
    };
    const auto tap = [](std::string_view button) {
        return [button](Bot& bot) {
            TapButton(bot, button);
            bot.Wait(0.5f);
        };
    };
    const saves::Change changes[] = {
        {.name = "a draw paid with a ticket",
         .scene = "Game",
         .reach = open({"Style", "Style/Gacha"}),
         .make = tap("Machine0/ByTicket"),
         .describe = Wardrobe},
        {.name = "the spare chefs fused into tickets",
         .scene = "Game",
         .reach = open({"Skins", "Skin1", "Detail/Fuse"}),
         .make = tap("Fusion/Fuse"),
         .describe = Wardrobe},
    };
    Bot bot({.seed = Seed()});
    PrepareWardrobe(bot);
    for (const saves::Change& change : changes) saves::WalkEveryCrashPoint(bot.DataDir(), Seed(), change);
}

hotel::RoomCtrl& LastRoom() { return *chores::FirstZone().rooms.back(); }

TEST(KilledMidChange, AHotelPurchaseIsSavedWholeOrNotAtAll) {
    // Paid in two steps.
    constexpr int kPrice = 10;
    Bot bot({.seed = Seed()});
    playtest::PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    foundation::HotelJson& record = SharedSave::Current()->userJson.hotelList.at(0);
    auto& room = record.zones.at(0).rooms.back();
    room = {.id = room.id, .purchareAmount = kPrice};
    record.cashAmount = 1000;
    SharedSave::Current()->SaveGameUserHotel();
    bot.Step();
    bot.Kill();

    // The pad is paid in steps, each saved as it is paid: the cash and the price left add up to the same at every
    // moment, and the room and its experience come together.
    saves::WalkEveryCrashPoint(
        bot.DataDir(), Seed(),
        {.name = "the last room of the first zone, paid in cash",
         .scene = "Game",
         .reach =
             [](Bot& bot) {
                 Arrive(bot);
                 playtest::WaitUntilHidden(bot, "LevelUp");
             },
         .make = [](Bot& bot) { chores::Buy(bot, *LastRoom().buyPoint); },
         .describe =
             [](Bot&) {
                 const hotel::GameManager& game = *hotel::GameManager::Instance();
                 const hotel::Pad& pad = *LastRoom().buyPoint;
                 return fmt::format("{} in cash and on the pad, the room {}, {} experience",
                                    game.Cash() + (LastRoom().IsOpened() ? kPrice : kPrice - pad.PurchaseAmount()),
                                    LastRoom().IsOpened() ? "open" : "for sale", game.collectedExp);
             }});
}

TEST(KilledMidChange, GemsPaidOnTheRestaurantsPanelAreSavedWithWhatTheyBought) {
    using namespace playtest::sights;
    Bot bot({.seed = Seed()});
    // No cash to pay the pad with, and just the gems that the panel asks.
    playtest::PrepareRestaurant(
        bot, [](restaurant::RestaurantJson& record) { record.cashAmount = 0; }, 5);
    saves::WalkEveryCrashPoint(bot.DataDir(), Seed(),
                               {.name = "a table finished for gems",
                                .scene = "Restaurant",
                                .reach =
                                    [](Bot& bot) {
                                        bot.LaunchInto("Restaurant");
                                        bot.Wait(1);
                                        playtest::WalkTo(bot, Table(1).buyPoint->Self(),
                                                         {.until = [] { return playtest::IsShown("NotEnough/Gems"); }});
                                        playtest::WaitUntilShown(bot, "NotEnough/Gems");
                                    },
                                .make =
                                    [](Bot& bot) {
                                        TapButton(bot, "NotEnough/Gems");
                                        bot.Wait(0.5f);
                                    },
                                .describe =
                                    [](Bot&) {
                                        return fmt::format("{} gems, the table {}", Game().Gems(),
                                                           Table(1).IsUnlock() ? "bought" : "for sale");
                                    }});
}

/// The day on which the daily offer was last taken.
constexpr std::string_view kOfferTaken = "LastShowKey";

std::string Purse(int gems, const std::string& offerTaken) {
    return fmt::format("{} gems, the offer taken on {}", gems, offerTaken);
}
int GemsIn(const std::string& purse) { return std::stoi(purse); }
std::string DayIn(const std::string& purse) { return purse.substr(purse.rfind(' ') + 1); }

/// Takes the next day's offer in the hotel while the disk is full, and goes to the pool.
void TravelWithAWaitingWrite(Bot& bot) {
    // Only the child process plays this, and ends without unwinding: the redirection lasts until then.
    static std::optional<engine::log::Redirect> quiet;
    quiet.emplace([](engine::log::Level, std::string_view) {});
    bot.SkipTime(24 * 60 * 60);
    bot.LaunchInto("Game");
    playtest::WaitUntilHidden(bot, "Opening");
    bot.Wait(1);
    if (!playtest::IsShown("DailyOffer")) {
        TapButton(bot, "Shop");
        TapButton(bot, "Shop/Deal");
    }
    playtest::WaitUntilShown(bot, "DailyOffer/Take");
    bot.Wait(1);
    engine::SaveFiles::Get().writeProbe = [](auto&&...) { throw std::system_error(ENOSPC, std::generic_category()); };
    TapButton(bot, "DailyOffer/Take");
    playtest::WaitUntilHidden(bot, "DailyOffer");
    TapButton(bot, "ButtonRight/Pool");
    TapButton(bot, "PoolPanel/Go");
    bot.WaitForScene("Pool");
    bot.Wait(1);
}

/// Catches a peeper in the pool, which pays a gem.
void WinAGem(Bot& bot) {
    playtest::SpaKeeper keeper(bot);
    while (!keeper.ChasePeeper()) bot.Wait(0.5f);
    bot.Wait(0.5f);
}

// The daily offer is taken while the disk is full, the player goes to the pool, the disk has room again (the walk
// starts there), and a gem is won in the pool: the hotel then has the offer's gems and the pool's; at a kill on the
// way, the offer not taken, or taken without the pool's gem.
TEST(KilledMidChange, AWriteThatWaitedThroughASceneChangeIsSavedWithTheNextGain) {
    Bot bot({.seed = Seed()});
    playtest::PrepareBuiltPool(bot);
    playtest::PrepareBuiltHotel(bot, 3);
    bot.LaunchInto("Game");
    const int offered = bot.See<meta::UIDailyOfferManager>()->contents.gems;
    bot.Kill();
    ASSERT_GT(offered, 0);

    saves::WalkEveryCrashPoint(
        bot.DataDir(), Seed(),
        {.name = "the daily offer's gems through a trip to the pool",
         .scene = "Game",
         .reach = TravelWithAWaitingWrite,
         .make = WinAGem,
         .describe =
             [](Bot&) { return Purse(SharedSave::Current()->GemAmount(), engine::Prefs::GetString(kOfferTaken)); },
         .checkWhole =
             [&](const std::string& before, const std::string& after) {
                 EXPECT_EQ(after, Purse(GemsIn(before) + offered + 1, DayIn(after)))
                     << "the hotel has the offer's gems and the one won in the pool";
             },
         .wholeBetween =
             [&](const std::string& before, const std::string& after) {
                 return std::vector{Purse(GemsIn(before) + offered, DayIn(after))};
             }});
}

}  // namespace
