// The restaurant ended by the system right after the player has done something: what the player saw is there when
// the game starts again.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/scene/Find.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/RestaurantSights.h"
#include "support/EngineTest.h"

namespace {

using namespace playtest::sights;
using playtest::Bot;

/// In a child process: enters the restaurant, lets `act` do something and tells the parent the cash that it shows
/// then. The child waits there, between two steps, until it is killed.
pid_t ActElsewhere(const std::string& folder, int report, const std::function<void(Bot&)>& act) {
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        Bot bot({.seed = 7, .dataDir = folder});
        bot.LaunchInto("Restaurant");
        act(bot);
        const int cash = Game().Cash();
        if (write(report, &cash, sizeof cash) == sizeof cash) {
            for (;;) pause();
        }
    } catch (const std::exception& error) {
        // Nothing may unwind any further, into the child's copy of the test runner.
        fmt::print(stderr, "The game in the child process stopped: {}\n", error.what());
    }
    _exit(1);
}

/// The cash that the child showed before it was killed.
int KillAfter(const std::string& folder, const std::function<void(Bot&)>& act) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const pid_t child = ActElsewhere(folder, pipeEnds[1], act);
    int cash = -1;
    EXPECT_EQ(read(pipeEnds[0], &cash, sizeof cash), static_cast<ssize_t>(sizeof cash)) << "the child reported";
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return cash;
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
