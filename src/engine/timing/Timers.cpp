/*
 * Keeps delayed and repeating calls and makes those that are due, in scaled time, at each Step.
 * Cancelling only empties a timer's owner; the entry is erased after the loop, so an action may
 * cancel timers, even its own.
 */
#include "engine/timing/Timers.h"

#include <algorithm>

#include "engine/scene/Guarded.h"

namespace engine {

void Timers::Add(Component& owner, std::string_view name, float delay, std::optional<float> interval,
                 std::function<void()> action) {
    // At least one step long, since an interval of zero would never move `due` on and the loop in
    // Step would not end.
    if (interval) interval = std::max(*interval, Time::kStep);
    timers.push_back({owner, std::string(name), Time::Now() + std::max(delay, 0.0f), interval, std::move(action)});
}

void Timers::Cancel(const Component& owner, std::string_view name) {
    for (Timer& timer : timers) {
        if (timer.Matches(owner, name)) timer.owner = nullptr;
    }
}

bool Timers::IsPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(timers, [&](const Timer& timer) { return timer.Matches(owner, name); });
}

void Timers::Step() {
    // Calls added during this phase wait for the next one.
    for (size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer& timer = timers[i];
        // More than once only when the time scale makes a step longer than the interval.
        while (timer.owner && !timer.owner->IsDoomed() && Time::Reached(Time::Now(), timer.due)) {
            const Component& owner = *timer.owner;
            if (timer.interval) {
                // Counted from the last due time, not from now, so that repeats don't drift.
                timer.due += *timer.interval;
            } else {
                // Emptied before the call, so the action no longer finds this timer pending.
                timer.owner = nullptr;
            }
            Guarded(owner, timer.action);
        }
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.owner; });
}

}  // namespace engine
