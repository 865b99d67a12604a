/*
 * Tells the time from one of two sources: the device's clock, or a simulated start plus the whole
 * seconds that the steps have counted.
 */
#include "engine/timing/Clock.h"

#include <algorithm>
#include <ctime>

#include "engine/timing/Time.h"

namespace engine {
namespace {

constexpr DateTime kUnixEpoch{1970, 1, 1};

}  // namespace

DateTime Clock::Now() {
    if (const auto& start = Get().simulatedStart) return start->AddSeconds(static_cast<int64_t>(Time::RealNow()));
    return FromUnix(UnixNow());
}

int64_t Clock::UnixNow() { return IsSimulated() ? Now().SecondsSince(kUnixEpoch) : std::time(nullptr); }

DateTime Clock::FromUnix(int64_t seconds) {
    if (IsSimulated()) return kUnixEpoch.AddSeconds(seconds);
    const std::time_t moment = seconds;
    std::tm local{};
    localtime_r(&moment, &local);
    // A leap second can arrive as 60, which DateTime::IsValid refuses.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

// Now adds the elapsed seconds back: set to 12:00:00 after 100 s, the start becomes 11:58:20.
void Clock::Set(DateTime now) { simulatedStart = now.AddSeconds(-static_cast<int64_t>(Time::RealNow())); }

}  // namespace engine
