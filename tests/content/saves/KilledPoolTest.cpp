// The spa ended by the system the moment that the player has picked up a pile of bills: it starts again with them.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "playtest/PoolSaves.h"
#include "playtest/SpaKeeper.h"
#include "pool/cash/Pile.h"
#include "pool/state/GameManager.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;

int Cash() { return pool::GameManager::Instance()->collectedMoney; }

/// Plays the spa in a child process until the player has picked up cash, writes the cash held then to `report`, and
/// waits to be killed without taking another step, so that nothing but the pick-up itself can have saved it.
pid_t CollectElsewhere(const std::string& folder, unsigned seed, int report) {
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        Bot bot({.seed = seed, .dataDir = folder});
        bot.LaunchInto("Pool");
        playtest::SpaKeeper keeper(bot);
        const int before = Cash();
        while (Cash() == before) {
            if (!keeper.CollectCash(pool::MoneyManager::kMoneyGive)) bot.Wait(0.5f);
        }
        const int held = Cash();
        if (write(report, &held, sizeof held) == sizeof held) {
            for (;;) pause();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game in the child process stopped: {}\n", error.what());
    }
    _exit(1);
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
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = CollectElsewhere(bot.DataDir(), seed * 10 + round, pipeEnds[1]);
        ASSERT_GT(child, 0);
        close(pipeEnds[1]);
        int held = 0;
        const bool reported = read(pipeEnds[0], &held, sizeof held) == sizeof held;
        close(pipeEnds[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(reported) << "the child stopped before it picked up any cash";
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_GT(held, saved);

        bot.LaunchInto("Pool");
        saved = Cash();
        EXPECT_EQ(saved, held);
        bot.Kill();
    }
}

}  // namespace
