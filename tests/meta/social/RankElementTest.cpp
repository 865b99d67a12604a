#include "engine/ui/Text.h"
#include "meta/social/LeaderBoardManager.h"
#include "online/Leaderboard.h"
#include "support/EngineTest.h"

namespace {

using RankElementTest = EngineTest;

TEST_F(RankElementTest, ShortensHighRanksAndAmounts) {
    engine::Object& root = engine::Object::Create("Row");
    const auto text = [&root]() -> engine::Text& { return root.AddChild("Text").Add<engine::Text>(); };
    const meta::RankElement row{root, text(), text(), text(), text(), nullptr};

    const std::tuple<int, const char*, const char*> cases[] = {
        {999, "999", "999"}, {1000, "1000", "1,0K"}, {1099, "1000+", "1,0K"}, {123456, "1000+", "123,4K"}};
    for (const auto& [number, rank, amount] : cases) {
        row.SetElementData({.userName = "Ann", .score = number, .rank = number});
        EXPECT_EQ(row.rank->Value(), rank);
        EXPECT_EQ(row.amountText->Value(), amount);
    }
}

}  // namespace
