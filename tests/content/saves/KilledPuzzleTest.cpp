// The puzzle won and the game ended by the system at once: it starts again with the win and what the win paid.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "drone/board/GameplayController.h"
#include "drone/board/GameplayLevel.h"
#include "drone/stores/CenterGameData.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"
#include "playtest/HotelSaves.h"
#include "playtest/Pilot.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;

int SavedCoins() {
    foundation::UserJson user;
    foundation::RecordFile(foundation::UserJson::kFileName).Load(user);
    return user.coinUpgradeAbility;
}

/// Wins the level to play in a child process, which is killed the moment the level is won.
pid_t WinElsewhere(const std::string& folder, unsigned seed) {
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        Bot bot({.seed = seed, .dataDir = folder});
        bot.LaunchInto("Gameplay");
        const auto game = drone::GameplayController::Instance();
        playtest::PlayWell(bot, game->SelectedLevel()->layout.shortestWin);
        if (game->IsWiner()) kill(getpid(), SIGKILL);
        fmt::print(stderr, "The level was not won\n");
    } catch (const std::exception& error) {
        // Nothing may unwind any further, into the child's copy of the test runner.
        fmt::print(stderr, "The game in the child process stopped: {}\n", error.what());
    }
    _exit(1);
}

TEST(KilledPuzzle, KeepsTheWinAndItsCoins) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    Bot bot({.seed = seed + 1});
    playtest::PrepareBuiltHotel(bot, 2);
    constexpr int kLevel = 3;
    playtest::PreparePuzzle(bot, kLevel);
    bot.LaunchInto("Home");
    const int coins = SavedCoins();
    bot.Quit();

    const pid_t child = WinElsewhere(bot.DataDir(), seed);
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);

    bot.LaunchInto("Home");
    EXPECT_EQ(drone::CenterGameData::Instance()->GetUnlockedLevel(), kLevel) << "the next level is open";
    EXPECT_EQ(SavedCoins(), coins + 2) << "the win's coins";
}

}  // namespace
