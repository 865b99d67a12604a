// The game ended by the system just after a daily quest moved on: the quest is as far along when it starts again.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <numeric>

#include "foundation/save/SharedSave.h"
#include "playtest/Bot.h"
#include "playtest/HotelSaves.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;

/// The progress of all the running mode's quests of the day together, as their rows show it.
int Progress() {
    const auto& record = foundation::SharedSave::Current()->dailyQuestManagerJson;
    int sum = 0;
    for (const auto& space : record.spaceDailyQuestJsons) {
        if (space.nameSpace != "Hotel") continue;
        for (const auto& quest : space.dailyQuestJsons) sum += quest.manyDid;
    }
    return sum;
}

/// Lets the hotel's staff check guests in, and reports the progress through `report` as soon as a quest has moved on.
/// Then it waits to be killed, with nothing else done.
[[noreturn]] void PlayUntilProgress(const std::string& folder, int report, unsigned seed) {
    try {
        Bot bot({.seed = seed, .dataDir = folder});
        bot.LaunchInto("Game");
        const int before = Progress();
        bot.WaitUntil(
            "a quest's progress", [&] { return Progress() > before; }, 300);
        const int shown = Progress();
        if (write(report, &shown, sizeof shown) != sizeof shown) _exit(1);
        for (;;) pause();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game in the child process stopped: {}\n", error.what());
    }
    _exit(1);
}

TEST(KilledQuest, KeepsTheProgressThatItShowed) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    Bot bot({.seed = seed + 1});
    playtest::PrepareBuiltHotel(bot, 3);
    // The day's quests are drawn, and written, by the first visit.
    bot.LaunchInto("Game");
    const int drawn = Progress();
    bot.Quit();

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            PlayUntilProgress(bot.DataDir(), channel[1], seed * 10 + round);
        }
        ASSERT_GT(child, 0);
        close(channel[1]);
        int shown = 0;
        const bool heard = read(channel[0], &shown, sizeof shown) == sizeof shown;
        close(channel[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(heard) << "the child ended without reporting progress";
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GT(shown, drawn);

        bot.LaunchInto("Game");
        EXPECT_GE(Progress(), shown);
        bot.Kill();
    }
}

}  // namespace
