#pragma once

#include "meta/calendars/CalendarFace.h"

namespace meta {

/// The state of the streak calendar: a week that waits on its next day and then starts over. It lives in the
/// preferences, so it lasts through scenes and runs alike.
class DailyRewardData {
public:
    /// Notes the first run.
    static void InitializeRewards();

    /// From 0.
    static int CurrentDay();
    /// Claimable or Claimed.
    static DayStatus CurrentStatus();
    /// All claims so far, over all weeks.
    static int ClaimedDayCount();

    /// Moves on by one day if the current one was claimed before today.
    static void CheckCurrentDayClaimed();
    /// False, with a warning, when the current day is not claimable.
    static bool ClaimedReward();
    static std::string GetTimeUntilNextReward();
};

}  // namespace meta
