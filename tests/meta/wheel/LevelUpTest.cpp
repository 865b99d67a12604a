#include <gtest/gtest.h>

#include "hotel/display/CanvasUiManager.h"
#include "hotel/display/UIManager.h"
#include "hotel/tables/ExpSO.h"
#include "playtest/HotelSaves.h"
#include "playtest/scenarios/MetaPanels.h"

namespace {

using namespace playtest;

TEST(LevelUpTest, ThePlainClaimPaysOnceAndLeadsToTheWheelOnlyWhenThatIsReady) {
    constexpr int kLevel = 4;
    Bot bot;
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
    for (const bool isReady : {false, true}) {
        hotel::CanvasUiManager::Instance()->second = isReady ? 0 : 30;
        hotel::UIManager::Current()->SetValueUILevelUp(kLevel);
        const int gems = panels::Purse().Gems();
        TapButton(bot, "LevelUp/Claim");
        bot.Wait(0.5f);

        EXPECT_EQ(panels::Purse().Gems() - gems, hotel::ExpSO::Load().Row(kLevel).gemRW);
        EXPECT_FALSE(IsShown("LevelUp"));
        EXPECT_EQ(IsShown("LuckyWheel"), isReady);
        EXPECT_EQ(panels::IsHeld(), isReady);
    }
}

TEST(LevelUpTest, TheCarpetShowsAtEvenLevelsAndFromSixteenOnAtEveryFourth) {
    Bot bot;
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    WaitUntilHidden(bot, "Opening");
    hotel::CanvasUiManager::Instance()->second = 30;
    // Each level leaves the picture for the next; one not shown between 16 and 18 leaves 16's.
    for (const auto& [level, isShown] : {std::pair(14, true),
                                         {15, false},
                                         {16, true},
                                         {17, false},
                                         {18, false},
                                         {20, true},
                                         {22, true},
                                         {23, false}}) {
        hotel::UIManager::Current()->SetValueUILevelUp(level);
        bot.Step();
        EXPECT_EQ(IsShown("LevelUp/Decor"), isShown) << level;
        TapButton(bot, "LevelUp/Claim");
        bot.Wait(0.5f);
    }
}

}  // namespace
