#include "content/saves/CrashWalk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "content/saves/KilledChild.h"
#include "engine/platform/TempDir.h"
#include "engine/storage/SaveFiles.h"

namespace saves {
namespace {

using playtest::Bot;

/// The exit status of a child that ended itself at the chosen disk operation, as a kill would have ended it.
constexpr int kEndedAtOperation = 86;

/// For `PlayChange`: the game ends once the change has been reached, before it is made.
constexpr int kBeforeTheChange = -1;

/// Plays the change in the save's folder, counting the disk operations that it makes, and ends the game just before
/// the `stopAt`-th of them if there is one. Reports the count when the game got to the end of the change.
ChildEnd PlayChange(const std::string& folder, unsigned seed, const Change& change, int stopAt) {
    return PlayInChild([&] {
        Bot bot({.seed = seed, .dataDir = folder});
        change.reach(bot);
        // Whatever the way there has written is on the disk by the end of a step.
        bot.Step();
        if (stopAt == kBeforeTheChange) return 0;
        int operations = 0;
        engine::SaveFiles::Get().writeProbe = [&operations, stopAt](auto&&...) {
            if (++operations == stopAt) _exit(kEndedAtOperation);
        };
        change.make(bot);
        return operations;
    });
}

std::string Describe(const std::string& folder, unsigned seed, const Change& change) {
    Bot bot({.seed = seed, .dataDir = folder});
    bot.LaunchInto(change.scene);
    const std::string seen = change.describe(bot);
    EXPECT_EQ(bot.FilesSetAside(), 0) << "a file was unreadable";
    bot.Kill();
    return seen;
}

/// A copy of the prepared save, in a folder of its own.
class Copy {
public:
    explicit Copy(const std::string& prepared) {
        std::filesystem::copy(prepared, folder.Path(), std::filesystem::copy_options::recursive);
    }
    const std::string& Path() const { return folder.Path(); }

private:
    engine::TempDir folder;
};

}  // namespace

void WalkEveryCrashPoint(const std::string& prepared, unsigned seed, const Change& change) {
    SCOPED_TRACE(change.name);
    // Not the prepared save itself: the way to the change may have earned or spent on its own.
    const Copy reached(prepared);
    ASSERT_TRUE(PlayChange(reached.Path(), seed, change, kBeforeTheChange).report)
        << "the game stopped on its way to the change";
    const std::string before = Describe(reached.Path(), seed, change);

    const Copy whole(prepared);
    const ChildEnd counted = PlayChange(whole.Path(), seed, change, 0);
    ASSERT_TRUE(counted.report) << "the game stopped before the change was made";
    const int operations = counted.report.value_or(0);
    const std::string after = Describe(whole.Path(), seed, change);
    ASSERT_NE(before, after) << "the change shows nowhere in the save";
    ASSERT_GT(operations, 0);
    if (change.checkWhole) change.checkWhole(before, after);
    std::vector<std::string> wholeStates{before, after};
    if (change.wholeBetween) std::ranges::copy(change.wholeBetween(before, after), std::back_inserter(wholeStates));

    for (int stopAt = 1; stopAt <= operations; ++stopAt) {
        const Copy left(prepared);
        const ChildEnd end = PlayChange(left.Path(), seed, change, stopAt);
        ASSERT_EQ(end.exitStatus, kEndedAtOperation)
            << fmt::format("the game did not come to disk operation {} of {} again", stopAt, operations);
        const std::string seen = Describe(left.Path(), seed, change);
        EXPECT_THAT(wholeStates, testing::Contains(seen)) << fmt::format(
            "ended before disk operation {} of {}, the save shows \"{}\": neither \"{}\" as before the change nor "
            "\"{}\" as after it",
            stopAt, operations, seen, before, after);
    }
}

}  // namespace saves
