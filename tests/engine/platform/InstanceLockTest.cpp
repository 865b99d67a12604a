/*
 * Checks that one holder at a time can claim a folder, and that a refused claim signals the holder
 * through a pipe. Each test works in its own temporary folder and makes its second claims through
 * SecondClaimCalled, whose three results are free, taken and called, or taken but not called. The
 * later tests disturb the files in the folder and look at what the lock does about it.
 */
#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/platform/TempDir.h"

namespace engine {
namespace {

/// Whether a second claim heard that the folder was taken, and whether it reached the holder.
std::optional<bool> SecondClaimCalled(const std::string& folder) {
    try {
        // When the claim succeeds it is given up again at the end of this block, so asking leaves
        // the folder free.
        const InstanceLock second(folder);
    } catch (const InstanceLock::AlreadyClaimed& claimed) {
        return claimed.called;
    }
    return std::nullopt;
}

TEST(InstanceLockTest, ASecondClaimIsRefusedAndCallsTheHolderOnce) {
    const TempDir folder;
    {
        InstanceLock holder(folder.Path());
        EXPECT_FALSE(holder.TakeCalls());
        EXPECT_EQ(SecondClaimCalled(folder.Path()), true);
        EXPECT_EQ(SecondClaimCalled(folder.Path()), true);
        // Two calls came in, but one take collects them both and the next finds nothing.
        EXPECT_TRUE(holder.TakeCalls());
        EXPECT_FALSE(holder.TakeCalls());
    }
    // The pipe outlives its holder, and then nobody hears it.
    EXPECT_EQ(SecondClaimCalled(folder.Path()), std::nullopt);
}

TEST(InstanceLockTest, AHolderThatDoesNotListenIsNotCalled) {
    const TempDir folder;
    { const InstanceLock earlier(folder.Path()); }
    // An flock belongs to the open file, not to the process, so this separate descriptor conflicts
    // with a claim made by the same test. It holds the lock without reading the pipe.
    const int other = open((folder.Path() + "/lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(SecondClaimCalled(folder.Path()), false);
    close(other);
}

TEST(InstanceLockTest, AFileInThePlaceOfThePipeIsLeftAlone) {
    const TempDir folder;
    const std::string path = folder.Path() + "/front";
    std::ofstream(path) << "notes";
    std::string warning;
    // Has to be in place before the holder is constructed, because the warning is logged during
    // the claim.
    const log::Redirect hear([&](log::Level, std::string_view line) { warning = line; });

    InstanceLock holder(folder.Path());
    EXPECT_NE(warning.find("is not a pipe"), std::string::npos) << warning;
    // Without a pipe the lock still refuses a second claim, but the holder can't be told.
    EXPECT_EQ(SecondClaimCalled(folder.Path()), false);
    EXPECT_FALSE(holder.TakeCalls());
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "notes");
}

TEST(InstanceLockTest, ALinkInThePlaceOfTheLockIsNotFollowed) {
    const TempDir folder, outside;
    const std::string target = outside.Path() + "/planted";
    std::filesystem::create_symlink(target, folder.Path() + "/lock");
    InstanceLock holder(folder.Path());
    // The link points at a file that doesn't exist, so opening it for creation would have made
    // that file outside the folder.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(SecondClaimCalled(folder.Path()), true);
}

TEST(InstanceLockTest, AFolderDeletedAndMadeAgainIsClaimedAgain) {
    const TempDir folder;
    InstanceLock holder(folder.Path());
    // The holder's lock stays on the deleted file. A new file under the same name would be free
    // for others to lock, which is why Reclaim is needed.
    std::filesystem::remove_all(folder.Path());
    holder.Reclaim();  // Not yet: the folder is made again by the next write.
    EXPECT_FALSE(std::filesystem::exists(folder.Path()));

    std::filesystem::create_directory(folder.Path());
    holder.Reclaim();
    EXPECT_EQ(SecondClaimCalled(folder.Path()), true);
    EXPECT_TRUE(holder.TakeCalls());
    // The lock file alone.
    std::filesystem::remove(folder.Path() + "/lock");
    holder.Reclaim();
    EXPECT_EQ(SecondClaimCalled(folder.Path()), true);
}

}  // namespace
}  // namespace engine
