// The game ended by the system just after a daily quest moved on: the quest is as far along when it starts again.
#include <numeric>

#include "content/saves/KilledChild.h"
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

/// Lets the hotel's staff check guests in, and reports the progress as soon as a quest has moved on.
int PlayUntilProgress(const std::string& folder, unsigned seed) {
    Bot bot({.seed = seed, .dataDir = folder});
    bot.LaunchInto("Game");
    const int before = Progress();
    bot.WaitUntil(
        "a quest's progress", [&] { return Progress() > before; }, 300);
    return Progress();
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
        const std::optional<int> report =
            saves::KillAfterReport([&] { return PlayUntilProgress(bot.DataDir(), seed * 10 + round); });
        ASSERT_TRUE(report) << "the child ended without reporting progress";
        const int shown = report.value_or(0);
        ASSERT_GT(shown, drawn);

        bot.LaunchInto("Game");
        EXPECT_GE(Progress(), shown);
        bot.Kill();
    }
}

}  // namespace
