/*
 * Reads stored dates, formats countdowns and tells when the clock has reached another second.
 */
#include "meta/Dates.h"

#include <fmt/format.h>

#include <utility>

#include "engine/storage/Prefs.h"
#include "engine/timing/Clock.h"

namespace meta {

std::optional<engine::DateTime> StoredDate(std::string_view key, std::string_view pattern) {
    return engine::DateTime::Parse(engine::Prefs::GetString(key), pattern);
}

std::string CountdownText(int64_t seconds) {
    // Hours don't wrap into days: 17940 gives "04:59:00", and 90000 gives "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string TimeToMidnight() {
    const engine::DateTime now = engine::Clock::Now();
    return CountdownText(now.Date().AddDays(1).SecondsSince(now));
}

bool SecondHand::HasMoved() {
    const int64_t now = engine::Clock::UnixNow();
    // An empty `seen` differs from every number, hence the true on the first call.
    return std::exchange(seen, now) != now;
}

}  // namespace meta
