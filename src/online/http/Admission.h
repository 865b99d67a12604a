#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

#include "online/http/ServerLimits.h"

namespace online {

/// Keeps count of what each address holds of the server, and refuses what would be too much. For one thread.
class Admission {
public:
    using Clock = std::chrono::steady_clock;

    explicit Admission(const ServerLimits& limits) : limits(limits) {}

    /// False if the address holds all the connections it may; otherwise it holds one more until `Leave`.
    bool Enter(const std::string& address, Clock::time_point now);
    void Leave(const std::string& address);
    /// False if the address has made all the requests it may for now; otherwise this one is counted.
    bool Request(const std::string& address, Clock::time_point now);
    /// After a refused request: the whole seconds until the address may make another, 1 at least.
    int SecondsUntilRequest(const std::string& address, Clock::time_point now) const;

    /// The addresses that are remembered, which are those with a connection or a recent request.
    std::size_t Known() const { return callers.size(); }

private:
    struct Caller {
        int connections = 0;
        /// Requests that may still be made: the burst, less those made, plus the time since times the rate.
        double allowance;
        Clock::time_point counted;
    };

    double Allowance(const Caller& caller, Clock::time_point now) const;
    /// Forgets the callers that hold nothing and could make a full burst again, so that memory stays bounded.
    void Forget(Clock::time_point now);

    ServerLimits limits;
    std::unordered_map<std::string, Caller> callers;
    Clock::time_point forgotten{};
};

}  // namespace online
