// The spa ended by the system the moment that the player has picked up a pile of bills: it starts again with them.
#include "content/saves/KilledChild.h"
#include "playtest/PoolSaves.h"
#include "playtest/SpaKeeper.h"
#include "pool/cash/Pile.h"
#include "pool/state/GameManager.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;

int Cash() { return pool::GameManager::Instance()->collectedMoney; }

/// Plays the spa until the player has picked up cash, and reports the cash held then. Nothing but the pick-up itself
/// can have saved it, since the child takes no further step before it is killed.
int CollectCash(const std::string& folder, unsigned seed) {
    Bot bot({.seed = seed, .dataDir = folder});
    bot.LaunchInto("Pool");
    playtest::SpaKeeper keeper(bot);
    const int before = Cash();
    while (Cash() == before) {
        if (!keeper.CollectCash(pool::MoneyManager::kMoneyGive)) bot.Wait(0.5f);
    }
    return Cash();
}

TEST(KilledPool, KeepsTheCashPickedUpJustBefore) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    Bot bot({.seed = seed});
    playtest::PrepareBuiltPool(bot);
    bot.LaunchInto("Pool");
    int saved = Cash();
    bot.Quit();

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const std::optional<int> report =
            saves::KillAfterReport([&] { return CollectCash(bot.DataDir(), seed * 10 + round); });
        ASSERT_TRUE(report) << "the child stopped before it picked up any cash";
        const int held = report.value_or(0);
        EXPECT_GT(held, saved);

        bot.LaunchInto("Pool");
        saved = Cash();
        EXPECT_EQ(saved, held);
        bot.Kill();
    }
}

}  // namespace
