/*
 * Plays the pool from the tutorial until nothing is left to buy, then watches the finished spa for
 * twenty minutes to see that its guests keep moving. Buy does the purchasing and kills the game
 * after each sitting to check that the cash survives; the times it returns give Play its figures
 * for pace. Soak follows the couples from arrival to departure and compares departures with sauna
 * visits. PlayShort runs just the tutorial and two sittings through the same Buy.
 */
#include <algorithm>
#include <limits>

#include "playtest/Controls.h"
#include "playtest/Registry.h"
#include "playtest/SpaKeeper.h"
#include "playtest/Spending.h"
#include "pool/annex/UpgradePoint.h"
#include "pool/cash/Pile.h"
#include "pool/facilities/Saunas.h"
#include "pool/guests/GuestSpawner.h"
#include "pool/pads/Lockable.h"
#include "pool/pads/UpgradePoolBed.h"
#include "pool/state/GameManager.h"
#include "pool/tables/AnnexTables.h"

namespace playtest {
namespace {

using namespace pool;

// Inactive objects are searched too, since something left locked and inactive would otherwise
// escape the checks of ownership.
constexpr auto kEverywhere = engine::Search::IncludeInactive;
constexpr int kPurchasesPerSitting = 15;
constexpr double kSoakSeconds = 20 * 60;
/// Far longer than a visit takes, queues and a peeper included.
constexpr double kLongestVisit = 5 * 60;

void ExpectEverythingOwned(Bot& bot) {
    for (const auto& thing : engine::FindAll<Lockable>(kEverywhere))
        bot.Expect(thing->IsUnlocked(), thing->Self().Path() + " is open");
    for (const auto& bed : engine::FindAll<UpgradePoolBed>(kEverywhere))
        bot.Expect(bed->IsUnlocked(), bed->Self().Path() + " is paid");
    for (const auto& pad : engine::FindAll<UpgradePoint>(kEverywhere)) {
        // A fully upgraded pad stands one past the top level: if kTopLevel were 4, levelIndex
        // would have to be 5.
        bot.ExpectEqual(pad->levelIndex, RoomData::kTopLevel + 1, pad->Self().Path());
    }
    bot.ExpectEqual(ReadText(bot, "UITop/Stars"), "Max", "the star bar");
}

/// Counted by the bills that lie in front of the saunas.
int SaunaVisits() {
    // Two bills make one visit, so 7 bills count as 3 visits. The figure only works as a running
    // count while nobody picks the bills up, so Soak must not collect cash between its two
    // readings.
    int bills = 0;
    for (const auto& room : SaunaMananger::Instance()->roomControllers) bills += room->moneyManager->Count();
    return bills / 2;
}

/// The staff do everything but chase peepers.
void Soak(Bot& bot, SpaKeeper& keeper) {
    // Pairs each couple with the time it was first seen. A Ref tests false once its couple is
    // gone, which is how departures are noticed.
    std::vector<std::pair<Ref<GuestCouple>, double>> arrivals;
    int departures = 0;
    const int saunaBefore = SaunaVisits();
    for (const double end = bot.Seconds() + kSoakSeconds; bot.Seconds() < end;) {
        keeper.ChasePeeper();
        keeper.Wait(2);
        // Departed couples are removed before the search below, so it only compares living ones,
        // and the number removed is added to the departures.
        departures += static_cast<int>(std::erase_if(arrivals, [](const auto& entry) { return !entry.first; }));
        for (const auto& couple : GuestSpawner::Instance()->Self().GetAllInChildren<GuestCouple>()) {
            const auto entry = std::ranges::find(arrivals, couple, [](const auto& each) { return each.first; });
            if (entry == arrivals.end()) {
                arrivals.emplace_back(couple, bot.Seconds());
            } else {
                // The stay counts from the first sighting, so couples already present when the
                // soak begins are timed from its start.
                bot.Expect(bot.Seconds() - entry->second < kLongestVisit, "no couple is stuck");
            }
        }
    }
    const int sauna = SaunaVisits() - saunaBefore;
    for (const auto& room : SaunaMananger::Instance()->roomControllers) {
        bot.Expect(room->moneyManager->Count() > 0, room->Self().Path() + " has had guests");
    }
    bot.Say(fmt::format("{} couples came and went, {} of them by way of the sauna", departures, sauna));
    // Multiplied out to stay in whole numbers: of 50 departures, 45 sauna visits pass (450 against
    // 450) and 44 do not (440).
    bot.Expect(sauna * 10 >= departures * 9, "nine couples in ten get through the whole spa");
}

/// Buys what a player would buy next, with a crash after each sitting, until `most` are bought or nothing is left.
/// No ad pays for any of it. Returns when each purchase was made.
std::vector<double> Buy(Bot& bot, std::optional<SpaKeeper>& keeper, size_t most) {
    if (!keeper) bot.Fail("there is nobody to play");
    const Spending spending(bot);
    std::vector<double> purchases;
    while (purchases.size() < most && keeper->BuyNext()) {
        purchases.push_back(bot.Seconds());
        // Goes on to the crash only at multiples of 15. With `most` at 30, crashes follow
        // purchases 15 and 30, the second one before the loop condition ends the buying.
        if (purchases.size() % kPurchasesPerSitting != 0) continue;

        // A crash right after a purchase loses neither it nor the cash.
        const int cash = GameManager::Instance()->Cash();
        bot.Milestone(fmt::format("{} purchases", purchases.size()));
        bot.Kill();
        bot.LaunchInto("Pool");
        bot.ExpectEqual(GameManager::Instance()->Cash(), cash, "the cash after a crash");
        // The old keeper was made for the game just killed, so a new one is built in its place.
        // The optional is passed by reference so that the caller goes on with this one.
        keeper.emplace(bot);
        WaitUntilHidden(bot, "Loading");
    }
    bot.ExpectEqual(spending.RewardedAds(), 0, "the rewarded ads watched");
    return purchases;
}

void Play(Bot& bot) {
    bot.LaunchInto("Pool");
    const double start = bot.Seconds();
    std::optional<SpaKeeper> keeper(bot);
    keeper->FinishTutorial();

    // The limit is out of reach, so buying stops only when BuyNext finds nothing more.
    const std::vector<double> purchases = Buy(bot, keeper, std::numeric_limits<size_t>::max());
    ExpectEverythingOwned(bot);
    bot.Milestone("complete");

    double longestWait = 0;
    // Purchases at 40, 100 and 130 seconds give waits of 60 and 30, so the longest is 60. The time
    // before the first purchase is not among them and is reported separately.
    for (size_t i = 1; i < purchases.size(); ++i) longestWait = std::max(longestWait, purchases[i] - purchases[i - 1]);
    const double minutes = (purchases.back() - start) / 60;
    bot.Say(fmt::format("{} purchases in {:.0f} minutes; the first after {:.0f} s; the longest wait {:.0f} s",
                        purchases.size(), minutes, purchases.front() - start, longestWait));
    bot.Expect(minutes >= 30 && minutes <= 120, "the pool takes 30 to 120 minutes");
    bot.Expect(longestWait <= 240, "no wait between purchases exceeds 4 minutes");

    while (keeper->CollectCash(100)) bot.Step();
    Soak(bot, *keeper);
}

/// The tutorial and two sittings, each ended by a crash, for the sanitizers' slower pass.
void PlayShort(Bot& bot) {
    bot.LaunchInto("Pool");
    std::optional<SpaKeeper> keeper(bot);
    keeper->FinishTutorial();
    constexpr size_t kPurchases = 2 * kPurchasesPerSitting;
    // Buy returns fewer times if it runs out of things to buy, so the size shows whether both
    // sittings were completed.
    bot.ExpectEqual(Buy(bot, keeper, kPurchases).size(), kPurchases, "the purchases");
}

const Register<Scenario> kPoolComplete("pool-complete",
                                       {"A new player buys the whole pool without ads, and then nobody gets stuck",
                                        Play});
const Register<Scenario> kPoolCompleteShort("pool-complete-short",
                                            {"The tutorial and the first two sittings of pool-complete", PlayShort});

}  // namespace

}  // namespace playtest
