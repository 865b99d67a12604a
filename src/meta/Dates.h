#pragma once

#include "engine/timing/DateTime.h"

/// Dates as the daily features keep and show them.
namespace meta {

inline constexpr std::string_view kDayPattern = "yyyy-MM-dd";

/// The date under that key of the preferences. One that can't be parsed counts as absent.
std::optional<engine::DateTime> StoredDate(std::string_view key, std::string_view pattern = kDayPattern);

/// Like "04:59:00".
std::string CountdownText(int64_t seconds);
std::string TimeToMidnight();

/// Spares a closed panel from reading its stored dates in every step.
class SecondHand {
public:
    /// True the first time, and then once for each second of the calendar.
    bool HasMoved();

private:
    std::optional<int64_t> seen;
};

}  // namespace meta
