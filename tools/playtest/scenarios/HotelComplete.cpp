#include <limits>

#include "engine/storage/Json.h"
#include "hotel/pads/BuyPoint.h"
#include "hotel/pads/Upgrade.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/HotelCtrl.h"
#include "hotel/tables/LobbyProfile.h"
#include "playtest/Hotelier.h"
#include "playtest/Registry.h"
#include "playtest/Spending.h"

namespace playtest {
namespace {

using namespace hotel;

constexpr int kPurchasesPerSitting = 13;

/// All that a restart must bring back.
std::string Describe(const Hotelier& hotelier) {
    const GameManager& game = *GameManager::Instance();
    std::string text = fmt::format("cash {}, gems {}, coins {}, experience {}, level {}\n", game.Cash(), game.Gems(),
                                   game.AbilityCoins(), game.collectedExp, game.levelExp);
    for (const auto& pad : hotelier.PadsOnSale())
        text += fmt::format("{} {}\n", pad->Self().Path(), pad->PurchaseAmount());
    return text + engine::json::Write(*HotelCtrl::Instance()->hotelJson);
}

void RestartWithNothingLost(Bot& bot, std::optional<Hotelier>& hotelier, bool byCrash) {
    if (!hotelier) bot.Fail("there is nobody to restart for");
    // A level-up panel may still be on its way.
    hotelier->Wait(5);
    const std::string before = Describe(*hotelier);
    byCrash ? bot.Kill() : bot.Quit();
    bot.LaunchInto("Game");
    hotelier.emplace(bot);
    bot.ExpectEqual(Describe(*hotelier), before, "the hotel after a restart");
    hotelier->Wait(2);
}

void ExpectEverythingOwned(Bot& bot) {
    for (const auto& pad : engine::FindAll<BuyPoint>(engine::Search::IncludeInactive)) {
        bot.Expect(pad->IsOwned(), fmt::format("{} has been paid", pad->Self().Path()));
    }
    const HotelCtrl& hotel = *HotelCtrl::Instance();
    for (const auto& room : hotel.rooms) bot.ExpectEqual(room->Level(), room->Table().TopLevel(), room->Self().Path());
    for (const foundation::ZoneJson& zone : hotel.hotelJson->zones) {
        bot.ExpectEqual(zone.cleaners.at(0).level, ZoneProfile::Load(zone.id).cleanerSO.TopLevel(),
                        "a cleaner's level");
    }
    const foundation::LobbyJson& lobby = hotel.hotelJson->lobbyJson;
    for (const foundation::LoaderJson& loader : lobby.storageJson.loaders) {
        bot.ExpectEqual(loader.level, LobbyProfile::Load().loaderSO.TopLevel(), "a loader's level");
    }
    bot.ExpectEqual(lobby.parkingJson.level, LobbyProfile::Load().parkingSO.TopLevel(), "the car park's level");
    bot.Expect(GameManager::Instance()->isMaxLevel, "the hotel has reached its last level");
}

/// Buys what a player would buy next, restarting after each sitting, until `most` are bought or nothing is left.
/// Returns when each purchase was made.
std::vector<double> Buy(Bot& bot, std::optional<Hotelier>& hotelier, size_t most) {
    if (!hotelier) bot.Fail("there is nobody to play");
    std::vector<double> purchases;
    while (purchases.size() < most) {
        const Ref<Pad> pad = hotelier->BuyNext();
        if (!pad) break;
        purchases.push_back(bot.Seconds());
        if (pad->Self().name.starts_with("ZonePoint")) bot.Milestone(pad->Self().name);

        const int count = static_cast<int>(purchases.size());
        if (count % kPurchasesPerSitting == 0) RestartWithNothingLost(bot, hotelier, count % 2 == 1);
    }
    return purchases;
}

void Play(Bot& bot) {
    const Spending spending(bot);
    bot.LaunchInto("Game");
    std::optional<Hotelier> hotelier(bot);

    const double start = bot.Seconds();
    const std::vector<double> purchases = Buy(bot, hotelier, std::numeric_limits<size_t>::max());
    ExpectEverythingOwned(bot);
    RestartWithNothingLost(bot, hotelier, false);
    bot.Milestone("complete");

    double longestWait = 0;
    for (size_t i = 1; i < purchases.size(); ++i) longestWait = std::max(longestWait, purchases[i] - purchases[i - 1]);
    const double minutes = (purchases.back() - start) / 60;
    const double firstPurchase = purchases.front() - start;
    bot.Say(fmt::format("{} purchases in {:.0f} minutes; the first after {:.0f} s; the longest wait {:.0f} s",
                        purchases.size(), minutes, firstPurchase, longestWait));
    bot.Expect(minutes >= 90 && minutes <= 180, "the hotel takes 90 to 180 minutes");
    bot.Expect(firstPurchase <= 90, "the first purchase comes within 90 s");
    bot.Expect(longestWait <= 240, "no wait between purchases exceeds 4 minutes");
    spending.ExpectNothingSpent();
}

/// The first four sittings, two ended by a crash and two by a quit, for the sanitizers' slower pass.
void PlayShort(Bot& bot) {
    const Spending spending(bot);
    bot.LaunchInto("Game");
    std::optional<Hotelier> hotelier(bot);
    constexpr size_t kPurchases = 4 * kPurchasesPerSitting;
    bot.ExpectEqual(Buy(bot, hotelier, kPurchases).size(), kPurchases, "the purchases");
    spending.ExpectNothingSpent();
}

const Register<Scenario> kHotelComplete(
    "hotel-complete", {"A new player buys the whole hotel without ads or gems, and restarts lose nothing", Play});
const Register<Scenario> kHotelCompleteShort("hotel-complete-short",
                                             {"The first four sittings of hotel-complete", PlayShort});

}  // namespace
}  // namespace playtest
