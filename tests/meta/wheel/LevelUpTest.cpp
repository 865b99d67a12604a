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

}  // namespace
