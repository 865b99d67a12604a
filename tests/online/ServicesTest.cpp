/*
 * Checks that a reply called from another thread is heard only in a later step of the game, and
 * that the analytics files stay within their size limit.
 */
#include "online/Services.h"

#include <filesystem>
#include <thread>

#include "engine/storage/Files.h"
#include "online/local/AnalyticsFile.h"
#include "support/EngineTest.h"

namespace online {
namespace {

struct Asker : engine::Component {};

using ServicesTest = EngineTest;

TEST_F(ServicesTest, RepliesArriveInTheFrameLoopAndNeverAfterTheAskerHasGone) {
    std::vector<int> heard;
    Asker& asker = Make<Asker>();
    const Reply<int> reply(&asker, [&](int value) { heard.push_back(value); });
    std::thread(reply, 1).join();
    EXPECT_TRUE(heard.empty());
    Step();

    // Queued while the asker still lives, yet dropped, because the asker is destroyed before the
    // step that would deliver it.
    reply(2);
    asker.Self().Destroy();
    Step();
    game.reset();
    std::thread(reply, 3).join();
    EXPECT_EQ(heard, std::vector{1});
}

TEST_F(ServicesTest, AnalyticsKeepTheNewestEventsWithinTheirLimit) {
    const std::string path = dataDir.Path() + "/events";
    AnalyticsFile analytics(path, 500);
    // A line takes about 59 bytes, so 100 of them overflow both 500-byte files several times.
    for (int level = 0; level < 100; ++level) analytics.LogEvent("level_up", {{"level", level}, {"by", "a\nb"}});

    EXPECT_LE(std::filesystem::file_size(path), 500u);
    EXPECT_LE(std::filesystem::file_size(path + ".old"), 500u);
    EXPECT_THAT(engine::files::Read(path),
                testing::EndsWith(R"({"event":"level_up","parameters":{"level":99,"by":"a\nb"}})"
                                  "\n"));
}

}  // namespace
}  // namespace online
