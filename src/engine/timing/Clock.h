#pragma once

#include <optional>

#include "engine/Service.h"
#include "engine/timing/DateTime.h"

namespace engine {

/// The local date and time: the device's, or a simulated one that moves on with the steps.
class Clock : public Service<Clock> {
public:
    explicit Clock(std::optional<DateTime> simulatedStart) : simulatedStart(simulatedStart) {}

    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static bool IsSimulated() { return Get().simulatedStart.has_value(); }

    /// Seconds since 1970 UTC, and the local time of such a moment. A simulated clock stands at Greenwich.
    static int64_t UnixNow();
    static DateTime FromUnix(int64_t seconds);

    /// Simulates the clock from `now` on, as if the device's had been set to it.
    void Set(DateTime now);

private:
    std::optional<DateTime> simulatedStart;
};

}  // namespace engine
