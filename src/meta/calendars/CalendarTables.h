#pragma once

#include "engine/storage/Fields.h"

namespace meta {

/// One day of the login calendar.
struct DayRewardSo {
    std::string dayName;
    int cashAmount = 0;
    int gemAmount = 0;
    ENGINE_FIELDS(dayName, cashAmount, gemAmount)
};

/// A gift box of the login calendar. It needs `id` + 1 claimed days.
struct DailyGiftProssetSO {
    int id = 0;
    int cashAmount = 0;
    int gemAmount = 0;
    ENGINE_FIELDS(id, cashAmount, gemAmount)
};

/// The login calendar.
struct RewardSo {
    std::vector<DayRewardSo> dayRewardSos;
    std::vector<DailyGiftProssetSO> boxes;
    ENGINE_FIELDS(dayRewardSos, boxes)

    /// "meta/login-calendar.json".
    static const RewardSo& Load();
    void Check(engine::FieldVisitor& check) const;
};

/// Gems for having claimed so many days of the streak calendar in all.
struct StreakGiftSo {
    int dayToClaim = 0;
    int gemAmount = 0;
    ENGINE_FIELDS(dayToClaim, gemAmount)
};

/// The streak calendar.
struct StreakSo {
    /// The cash of each day.
    std::vector<int> rewardAmounts;
    std::vector<StreakGiftSo> gifts;
    ENGINE_FIELDS(rewardAmounts, gifts)

    /// "meta/streak-calendar.json".
    static const StreakSo& Load();
    void Check(engine::FieldVisitor& check) const;
};

/// Both calendars are drawn as a week.
inline constexpr int kCalendarDays = 7;

}  // namespace meta
