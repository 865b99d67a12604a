/*
 * Keeps the streak calendar's progress in the preferences and decides when a day can be claimed
 * and when the next one opens. A claim marks the current day and stamps the date but leaves the
 * day where it is. CheckCurrentDayClaimed moves on once midnight has passed, so it has to run
 * before day and status are read for display.
 */
#include "meta/calendars/DailyRewardData.h"

#include "engine/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/timing/Clock.h"
#include "meta/Dates.h"
#include "meta/calendars/CalendarTables.h"

namespace meta {
namespace {

using engine::Clock;
using engine::Prefs;

constexpr std::string_view kFirstLoginKey = "FirstLoginDate";
constexpr std::string_view kLastRewardClaimKey = "LastRewardClaimDate";
constexpr std::string_view kCurrentDayKey = "DailyReward";
constexpr std::string_view kClaimedDayKey = "ClaimedDay";
constexpr std::string_view kCountKey = "ClaimedDayCount";

void ResetStatuses() {
    Prefs::DeleteKey(kClaimedDayKey);
    Prefs::SaveInt(kCurrentDayKey, 0);
}

/// Until the midnight after the last claim; 0 once that has passed.
int64_t SecondsToWait() {
    // The stored date counts from its midnight: a claim on the 5th at 22:00 waits for the 6th at
    // 00:00, so 7200 seconds.
    const auto last = StoredDate(kLastRewardClaimKey);
    return last ? std::max<int64_t>(last->AddDays(1).SecondsSince(Clock::Now()), 0) : 0;
}

}  // namespace

void DailyRewardData::InitializeRewards() {
    if (!Prefs::HasKey(kFirstLoginKey)) {
        const std::string today = Clock::Now().Format(kDayPattern);
        Prefs::SetString(kFirstLoginKey, today);
        Prefs::SetString(kLastRewardClaimKey, today);
        Prefs::SaveInt(kCurrentDayKey, 0);
    }
    if (CurrentDay() < 0 || CurrentDay() >= kCalendarDays) ResetStatuses();
    CheckCurrentDayClaimed();
}

int DailyRewardData::CurrentDay() { return Prefs::GetInt(kCurrentDayKey); }

// A missing key reads as -1, which matches no day from 0 to 6, so a fresh week is claimable.
DayStatus DailyRewardData::CurrentStatus() {
    return Prefs::GetInt(kClaimedDayKey, -1) == CurrentDay() ? DayStatus::Claimed : DayStatus::Claimable;
}

int DailyRewardData::ClaimedDayCount() { return Prefs::GetInt(kCountKey); }

// Missed days cost nothing: after a claim on day 2 and a week away, this moves to day 3 and stays
// there until that is claimed.
void DailyRewardData::CheckCurrentDayClaimed() {
    if (CurrentStatus() != DayStatus::Claimed || SecondsToWait() > 0) return;
    const int next = CurrentDay() + 1;
    next < kCalendarDays ? Prefs::SaveInt(kCurrentDayKey, next) : ResetStatuses();
}

bool DailyRewardData::ClaimedReward() {
    if (CurrentStatus() != DayStatus::Claimable) {
        engine::log::Warning("Reward is not claimable.");
        return false;
    }
    Prefs::SetInt(kClaimedDayKey, CurrentDay());
    Prefs::SetString(kLastRewardClaimKey, Clock::Now().Format(kDayPattern));
    // The total stops at INT_MAX instead of overflowing.
    Prefs::SaveInt(kCountKey, std::min(ClaimedDayCount(), INT_MAX - 1) + 1);
    engine::log::Info("Reward claimed for day: {}", CurrentDay());
    return true;
}

std::string DailyRewardData::GetTimeUntilNextReward() {
    const int64_t wait = CurrentStatus() == DayStatus::Claimed ? SecondsToWait() : 0;
    return wait > 0 ? CountdownText(wait) : "Claim Your Reward Now!";
}

}  // namespace meta
