/*
 * Limits how many connections an address holds and how fast it makes requests. `Enter` and `Leave`
 * count connections, while `Request` spends from an allowance that refills with time up to the
 * burst. Times come from the caller, and addresses that are idle and fully refilled are dropped
 * now and then.
 */
#include "online/http/Admission.h"

#include <algorithm>
#include <cmath>

namespace online {
namespace {

constexpr std::chrono::seconds kForgetEvery{10};

}  // namespace

double Admission::Allowance(const Caller& caller, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - caller.counted).count();
    // With a burst of 20 and 5 requests per second, a caller with 4 left has 14 after two seconds,
    // and 20, not 54, after ten.
    return std::min<double>(limits.requestBurst, caller.allowance + seconds * limits.requestsPerSecond);
}

bool Admission::Enter(const std::string& address, Clock::time_point now) {
    if (now - forgotten >= kForgetEvery) Forget(now);
    // Leaves a known address as it is; only a new one starts with a full burst.
    const auto [known, isNew] = callers.try_emplace(address, Caller{0, double(limits.requestBurst), now});
    if (known->second.connections >= limits.connectionsPerAddress) return false;
    ++known->second.connections;
    return true;
}

// Call once for each `Enter` that returned true, or the count no longer matches the open
// connections.
void Admission::Leave(const std::string& address) {
    // Kept until it is forgotten: a caller that hung up and came back must not find a fresh allowance.
    if (const auto known = callers.find(address); known != callers.end()) --known->second.connections;
}

bool Admission::Request(const std::string& address, Clock::time_point now) {
    const auto known = callers.find(address);
    // An address must have entered before it may make requests.
    if (known == callers.end()) return false;
    Caller& caller = known->second;
    caller.allowance = Allowance(caller, now);
    caller.counted = now;
    // A refusal costs nothing, and the time up to now is already credited.
    if (caller.allowance < 1) return false;
    caller.allowance -= 1;
    return true;
}

int Admission::SecondsUntilRequest(const std::string& address, Clock::time_point now) const {
    const auto known = callers.find(address);
    const double lacking = known == callers.end() ? 1 : 1 - Allowance(known->second, now);
    // Rounded up, so the wait is long enough: with 0.25 left at 0.5 per second, 0.75 is lacking,
    // which takes 1.5 seconds and gives 2.
    return std::max(1, static_cast<int>(std::ceil(lacking / limits.requestsPerSecond)));
}

void Admission::Forget(Clock::time_point now) {
    forgotten = now;
    std::erase_if(callers, [&](const auto& entry) {
        // Forgetting such a caller changes nothing for it, as a new entry would start with the
        // same full burst.
        return entry.second.connections == 0 && Allowance(entry.second, now) >= limits.requestBurst;
    });
}

}  // namespace online
