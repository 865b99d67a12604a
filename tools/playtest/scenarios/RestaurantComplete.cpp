#include <limits>
#include <utility>

#include "playtest/Controls.h"
#include "playtest/Registry.h"
#include "playtest/Spending.h"
#include "playtest/scenarios/RestaurantTutorial.h"
#include "restaurant/guests/Muiltiple.h"
#include "restaurant/staff/CleanerCtrl.h"
#include "restaurant/staff/Server.h"

namespace playtest {

using namespace sights;

namespace {

constexpr int kPurchasesPerSitting = 4;
constexpr double kSoakSeconds = 20 * 60;
/// Longer than any honest wait, with the queue at its longest.
constexpr double kStuckSeconds = 6 * 60;

/// All that a restart must bring back.
std::string Describe(const Restaurateur& player) {
    std::string text = fmt::format("cash {}, gems {}\n", Game().Cash(), Game().Gems());
    for (const auto& pad : player.PadsOnSale())
        text += fmt::format("{} {}\n", pad->Self().Path(), pad->PurchaseAmount());
    return text;
}

void RestartWithNothingLost(Bot& bot, std::optional<Restaurateur>& player) {
    if (!player) bot.Fail("there is nobody to restart for");
    const std::string before = Describe(*player);
    bot.Restart();
    player.emplace(bot);
    bot.ExpectEqual(Describe(*player), before, "the restaurant after a restart");
    WaitUntilHidden(bot, "Loading");
}

/// How far a play has come.
struct Purchases {
    int count = 0;
    double start = 0;
    double last = 0;
    double longestWait = 0;
};

/// Follows the tutorial, then buys what a player would buy next, restarting after each sitting, until `most` are
/// bought or nothing is left. Neither an ad nor a gem pays for any of it.
Purchases Buy(Bot& bot, std::optional<Restaurateur>& player, int most) {
    if (!player) bot.Fail("there is nobody to play");
    const Spending spending(bot);
    Purchases made{.start = bot.Seconds()};
    player->FollowTutorial();
    made.last = bot.Seconds();
    player->Wait(2);
    while (made.count < most) {
        const Ref<SpendPoint> pad = player->BuyNext();
        if (!pad) break;
        bot.Milestone(fmt::format("bought {}", pad->objOpen.front()->name));
        made.longestWait = std::max(made.longestWait, bot.Seconds() - std::exchange(made.last, bot.Seconds()));
        if (++made.count % kPurchasesPerSitting == 0) RestartWithNothingLost(bot, player);
    }
    spending.ExpectNothingSpent();
    return made;
}

void BuyEverything(Bot& bot, std::optional<Restaurateur>& player) {
    const Purchases made = Buy(bot, player, std::numeric_limits<int>::max());
    for (const auto& thing : engine::FindAll<Unlockable>(engine::Search::IncludeInactive)) {
        bot.Expect(thing->IsUnlock() && thing->IsRunning(),
                   fmt::format("{} is bought and there", thing->Self().Path()));
    }
    const double minutes = (made.last - made.start) / 60;
    bot.Say(fmt::format("{} purchases in {:.0f} minutes; the longest wait {:.0f} s", made.count, minutes,
                        made.longestWait));
    bot.Expect(minutes >= 30 && minutes <= 90, "the restaurant takes 30 to 90 minutes");
    bot.Expect(made.longestWait <= 7 * 60, "no wait between purchases exceeds 7 minutes");
}

/// Fails when a guest, a place or a worker has stayed as it is for too long.
class Watchdog {
public:
    explicit Watchdog(Bot& bot) : bot(bot) {}

    void Look() {
        for (const auto& party : engine::FindAll<Muiltiple>()) Watch(*party, 0);
        for (const auto& table : Dining().eatTimes) Watch(*table, table->IsFill() + table->IsDirty());
        for (const auto& server : servers) Watch(*server, static_cast<int>(server->Doing()));
        for (const auto& cleaner : Dining().cleanerCtrls) Watch(*cleaner, cleaner->IsIdle());
        // A place may stay free for good, but not taken.
        for (const auto& seat : seats) seat->isFill ? Watch(*seat, 0) : Forget(*seat);
    }

private:
    using Key = std::pair<uint32_t, uint32_t>;
    static Key KeyOf(const Component& thing) { return {thing.Identity().slot, thing.Identity().generation}; }

    void Forget(const Component& thing) { seen.erase(KeyOf(thing)); }

    void Watch(const Component& thing, int state) {
        auto& [lastState, since] = seen.try_emplace(KeyOf(thing), state, bot.Seconds()).first->second;
        if (std::exchange(lastState, state) != state) since = bot.Seconds();
        if (bot.Seconds() - since > kStuckSeconds)
            bot.Fail(fmt::format("{} is stuck in state {}", thing.Self().Path(), state));
    }

    Bot& bot;
    Refs<Server> servers = engine::FindAll<Server>();
    Refs<Seat> seats = engine::FindAll<Seat>();
    std::map<Key, std::pair<int, double>> seen;
};

/// In hand and on the piles.
int Wealth() {
    int cash = Game().Cash();
    for (const auto& pile : engine::FindAll<MoneyCollector>()) cash += pile->SumCash();
    return cash;
}

void Soak(Bot& bot, Restaurateur& player) {
    Watchdog watchdog(bot);
    bot.aroundStep = [&](const std::function<void()>& step) {
        step();
        if (engine::Time::Frame() % 20 == 0) watchdog.Look();
    };
    const int before = Wealth();
    for (const double end = bot.Seconds() + kSoakSeconds; bot.Seconds() < end;) player.Work();
    bot.Say(fmt::format("the staff earn {:.0f} a minute", (Wealth() - before) * 60 / kSoakSeconds));
    bot.aroundStep = nullptr;
    bot.Milestone("twenty minutes later");
}

void Play(Bot& bot) {
    dining::Enter(bot);
    std::optional<Restaurateur> player(bot);
    BuyEverything(bot, player);
    RestartWithNothingLost(bot, player);
    Soak(bot, *player);
}

/// The tutorial and two sittings, for the sanitizers' slower pass. The soak waits for a full restaurant, in which no
/// table stays free for long.
void PlayShort(Bot& bot) {
    dining::Enter(bot);
    std::optional<Restaurateur> player(bot);
    constexpr int kPurchases = 2 * kPurchasesPerSitting;
    bot.ExpectEqual(Buy(bot, player, kPurchases).count, kPurchases, "the purchases");
}

const Register<Scenario> kRestaurantComplete(
    "restaurant-complete",
    {"A new player buys the whole restaurant without ads or gems, and nothing gets stuck", Play});
const Register<Scenario> kRestaurantCompleteShort("restaurant-complete-short",
                                                  {"The tutorial and the first two sittings of restaurant-complete",
                                                   PlayShort});

}  // namespace

}  // namespace playtest
