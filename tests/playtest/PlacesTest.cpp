/*
 * Checks that ExpectUsed passes when enough places were used and otherwise fails with a message
 * that names the unused ones by path.
 */
#include "playtest/Places.h"

#include "support/EngineTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PlacesTest, ACountThatFallsShortNamesThePlacesNeverUsed) {
    Bot bot;
    bot.Launch();
    engine::World::Get().Clear(true);
    engine::Object& room = engine::Object::Create("Room");
    foundation::Refs<engine::Object> beds;
    for (const char* name : {"Bed0", "Bed1", "Bed2"}) beds.emplace_back(room.AddChild(name));
    const std::set<const engine::Object*> used{beds[1].Get()};

    // One used bed meets a required count of 1; without that argument all three are required, so
    // Bed0 and Bed2 are reported.
    EXPECT_NO_THROW(ExpectUsed(bot, beds, used, "beds to be slept in,", 1));
    EXPECT_THAT([&] { ExpectUsed(bot, beds, used, "beds to be slept in,"); },
                ThrowsMessage<Failure>(HasSubstr(
                    "expected 3 of the 3 beds to be slept in, but only 1 were; never: Room/Bed0, Room/Bed2")));
}

}  // namespace
}  // namespace playtest
