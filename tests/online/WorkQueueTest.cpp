#include "online/http/WorkQueue.h"

#include <future>

#include "support/EngineTest.h"

namespace online {
namespace {

using testing::ElementsAre;

TEST(WorkQueueTest, CallersTakeTurnsAndOneWhoHoldsLittleIsNeverCrowdedOut) {
    std::vector<std::string> ran;
    std::vector<std::string> refused;
    std::promise<void> started;
    std::promise<void> go;
    const auto piece = [&](const std::string& name) {
        return [&, name] {
            if (name == "a1") {
                started.set_value();
                go.get_future().wait();
            }
            ran.push_back(name);
        };
    };
    {
        WorkQueue queue(3);
        const auto add = [&](const std::string& caller, const std::string& name) {
            return queue.TryAdd(caller, piece(name), [&, name] { refused.push_back(name); });
        };
        // The first is under way, and holds the rest back.
        EXPECT_TRUE(add("a", "a1"));
        started.get_future().wait();
        EXPECT_TRUE(add("a", "a2") && add("a", "a3") && add("a", "a4"));
        EXPECT_FALSE(add("a", "a5"));
        // Full, but not for one who holds nothing; and one who holds less takes the place of a's newest.
        EXPECT_TRUE(add("b", "b1"));
        EXPECT_TRUE(add("b", "b2"));
        EXPECT_THAT(refused, ElementsAre("a4"));
        EXPECT_TRUE(add("c", "c1"));
        EXPECT_FALSE(add("b", "b3"));
        go.set_value();
    }
    EXPECT_THAT(ran, ElementsAre("a1", "a2", "b1", "c1", "a3", "b2"));
    EXPECT_THAT(refused, ElementsAre("a4"));
}

}  // namespace
}  // namespace online
