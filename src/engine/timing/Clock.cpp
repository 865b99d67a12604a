#include "engine/timing/Clock.h"

#include <algorithm>
#include <ctime>

#include "engine/timing/Time.h"

namespace engine {

DateTime Clock::Now() {
    if (const auto& start = Get().simulatedStart) return start->AddSeconds(static_cast<int64_t>(Time::RealNow()));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

void Clock::Set(DateTime now) { simulatedStart = now.AddSeconds(-static_cast<int64_t>(Time::RealNow())); }

}  // namespace engine
