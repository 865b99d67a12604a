/*
 * Claims from the login and the streak calendar while the clock moves over midnight, the scene
 * changes or the game restarts on stored preferences. Both are clicked through their openers and
 * claim buttons, and the mode's purse shows what was paid. A claim counts in both modes, but the
 * purse starts empty in a new scene.
 */
#include "engine/storage/Prefs.h"
#include "meta/DailyTest.h"
#include "meta/calendars/CalendarTables.h"

namespace {

using engine::Prefs;
using CalendarsTest = DailyTest;

TEST_F(CalendarsTest, ASecondClaimWaitsForMidnightInEveryMode) {
    SetClock({2026, 3, 7, 10, 0, 0});
    const auto claimBoth = [this] {
        for (const char* path : {"Login", "LoginCalendar/Claim", "Streak", "StreakCalendar/Claim"}) Click(path);
    };
    claimBoth();
    EXPECT_EQ(TextOf("LoginCalendar/Time"), "Next gift   14:00:00");
    EXPECT_EQ(TextOf("StreakCalendar/Time"), "14:00:00");

    Travel("Spa");
    claimBoth();
    EXPECT_EQ(mode->cash + mode->gems, 0);
    EXPECT_THAT(warnings, testing::Contains("Reward is not claimable."));

    // The second claim pays row 1 of both tables, counted from 0.
    SetClock({2026, 3, 8});
    claimBoth();
    const meta::DayRewardSo& login = meta::RewardSo::Load().dayRewardSos.at(1);
    EXPECT_EQ(mode->cash, login.cashAmount + meta::StreakSo::Load().rewardAmounts.at(1));
    EXPECT_EQ(mode->gems, login.gemAmount);
}

TEST_F(CalendarsTest, AFinishedLoginCalendarPaysNoMore) {
    // Only the last day is left, so one claim finishes the calendar.
    Prefs::SetInt("DayLoginPool", meta::kCalendarDays - 1);
    Click("Login");
    Click("LoginCalendar/Claim");
    const int paid = mode->cash;
    SetClock({2026, 3, 9});
    Click("LoginCalendar/Claim");
    EXPECT_EQ(mode->cash, paid);
    EXPECT_FALSE(playtest::IsShown("Login"));
}

TEST_F(CalendarsTest, DamagedPreferencesCountAsAbsent) {
    Prefs::SetString("LastClaimTime", "yesterday");
    Prefs::SetInt("DayLoginPool", -4);
    Prefs::SetString("LastRewardClaimDate", "2026-13-45");
    Prefs::SetInt("DailyReward", 2);
    Prefs::SaveInt("ClaimedDay", 2);
    Launch();
    for (const char* path : {"Login", "LoginCalendar/Claim", "Streak", "StreakCalendar/Claim"}) Click(path);
    // The login calendar starts at row 0, as -4 is no day. The streak goes on from the stored 2 to
    // row 3, and the unreadable date does not hold it back.
    EXPECT_EQ(mode->cash,
              meta::RewardSo::Load().dayRewardSos.at(0).cashAmount + meta::StreakSo::Load().rewardAmounts.at(3));
}

}  // namespace
