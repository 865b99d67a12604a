/*
 * Loads the tables of the two calendars and states what their data must satisfy: a full week of
 * rewards, with extras only on days within it.
 */
#include "meta/calendars/CalendarTables.h"

#include <algorithm>

#include "engine/storage/DataTable.h"

namespace meta {
namespace {

bool IsInWeek(int day) { return day >= 1 && day <= kCalendarDays; }

}  // namespace

const RewardSo& RewardSo::Load() { return engine::Table<RewardSo>("meta/login-calendar"); }

void RewardSo::Check(engine::FieldVisitor& check) const {
    // Box ids count from 0 and are shifted by one for the test, so 6 passes as day 7 and 7 fails.
    // No boxes at all is valid.
    check.That(dayRewardSos.size() == kCalendarDays, "dayRewardSos", "must hold seven days");
    check.That(std::ranges::all_of(boxes, [](const auto& box) { return IsInWeek(box.id + 1); }), "boxes",
               "must have ids from 0 to 6");
}

const StreakSo& StreakSo::Load() { return engine::Table<StreakSo>("meta/streak-calendar"); }

void StreakSo::Check(engine::FieldVisitor& check) const {
    check.That(rewardAmounts.size() == kCalendarDays, "rewardAmounts", "must hold seven days");
    check.That(std::ranges::all_of(gifts, IsInWeek, &StreakGiftSo::dayToClaim), "gifts", "must fall on days 1 to 7");
}

}  // namespace meta
