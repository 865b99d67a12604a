// The restaurant ended by the system right after the player has done something: what the player saw is there when
// the game starts again.
#include "content/saves/KilledChild.h"
#include "engine/scene/Find.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/RestaurantSights.h"
#include "support/EngineTest.h"

namespace {

using namespace playtest::sights;
using playtest::Bot;

/// The cash that the restaurant showed right after `act`, in a child process that was then killed.
int KillAfter(const std::string& folder, const std::function<void(Bot&)>& act) {
    const std::optional<int> cash = saves::KillAfterReport([&] {
        Bot bot({.seed = 7, .dataDir = folder});
        bot.LaunchInto("Restaurant");
        act(bot);
        return Game().Cash();
    });
    EXPECT_TRUE(cash) << "the child reported and was killed";
    return cash.value_or(-1);
}

void StandOn(Bot& bot, const engine::Object& place) {
    Player().Self().SetPosition(engine::Flat(place.Position()));
    bot.Step();
}

TEST(KilledRestaurant, KeepsTheCashPickedUpJustBefore) {
    Bot bot;
    playtest::PrepareBuiltRestaurant(bot);

    const int picked = KillAfter(bot.DataDir(), [](Bot& bot) {
        MoneyCollector* pile = nullptr;
        bot.WaitUntil(
            "a guest has paid",
            [&] {
                for (const auto& each : engine::FindAll<MoneyCollector>()) {
                    if (each->SumCash() > 0) pile = each.Get();
                }
                return pile != nullptr;
            },
            300);
        const int before = Game().Cash();
        StandOn(bot, pile->Self());
        bot.WaitUntil("the cash is picked up", [&] { return Game().Cash() > before; });
    });
    bot.LaunchInto("Restaurant");
    EXPECT_EQ(Game().Cash(), picked);
    bot.Kill();
}

TEST(KilledRestaurant, KeepsWhatWasBoughtJustBeforeAndTheCashItCost) {
    Bot bot;
    playtest::PrepareRestaurant(bot, [](RestaurantJson& record) { record.cashAmount = 5000; });

    const int left = KillAfter(bot.DataDir(), [](Bot& bot) {
        StandOn(bot, Table(1).buyPoint->Self());
        bot.WaitUntil("the table is bought", [] { return Table(1).IsUnlock(); });
    });
    bot.LaunchInto("Restaurant");
    EXPECT_TRUE(Table(1).IsUnlock());
    EXPECT_EQ(Game().Cash(), left);
    bot.Kill();
}

}  // namespace
