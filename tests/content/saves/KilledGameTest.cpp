// The game ended by the system at any moment, in the middle of a write or a scene change as much as between frames:
// it starts again from its files, all of them readable, and logs no error.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "playtest/Fidget.h"
#include "playtest/HotelSaves.h"
#include "playtest/PoolSaves.h"
#include "playtest/RestaurantSaves.h"
#include "support/EngineTest.h"

namespace {

using playtest::Bot;

/// Plays `scene` at random in a child process until it is killed.
pid_t PlayElsewhere(const std::string& folder, const char* scene, unsigned seed) {
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        Bot bot({.seed = seed, .dataDir = folder});
        engine::RandomStream random(seed);
        for (;;) {
            bot.LaunchInto(scene);
            for (const double end = bot.Seconds() + 60; bot.Seconds() < end;) playtest::Fidget(bot, random);
            bot.Quit();
        }
    } catch (const std::exception& error) {
        // The parent learns only that the child ended by itself: say why here. Nothing may unwind any further, into
        // the child's copy of the test runner.
        fmt::print(stderr, "The game in the child process stopped: {}\n", error.what());
    } catch (...) {
        fmt::print(stderr, "The game in the child process stopped on an unknown exception\n");
    }
    _exit(1);
}

TEST(KilledGame, StartsAgainFromItsFilesWheneverItIsKilled) {
    const unsigned seed = testing::UnitTest::GetInstance()->random_seed();
    Bot bot({.seed = seed + 1});
    playtest::PrepareBuiltRestaurant(bot);
    playtest::PrepareBuiltPool(bot);
    playtest::PrepareBuiltHotel(bot, 3);

    std::minstd_rand random(seed + 1);
    const char* const scenes[] = {"Game", "Restaurant", "Pool", "Island", "Gameplay"};
    for (int round = 0; round < 20; ++round) {
        const char* scene = scenes[round % std::size(scenes)];
        SCOPED_TRACE(fmt::format("round {} in {}", round, scene));
        const pid_t child = PlayElsewhere(bot.DataDir(), scene, seed * 100 + round);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 1500));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);

        ASSERT_NO_THROW({
            bot.LaunchInto(scene);
            bot.Wait(0.5f);
            EXPECT_EQ(bot.FilesSetAside(), 0);
            bot.Kill();
        });
    }
}

}  // namespace
