#pragma once

#include <functional>
#include <optional>

namespace saves {

/// How a child process that played the game ended.
struct ChildEnd {
    /// What it reported, if it got so far.
    std::optional<int> report;
    /// Its exit status when it ended by itself, before it could report; -1 otherwise.
    int exitStatus = -1;
};

/// Runs `play` in a child process, which reports the number that it returns and then waits, between two steps, to be
/// killed. Kills it with SIGKILL once it has reported, or waits for it to end by itself.
ChildEnd PlayInChild(const std::function<int()>& play);

/// `PlayInChild`, for a child that must report: empty when it ended by itself.
std::optional<int> KillAfterReport(const std::function<int()>& play);

}  // namespace saves
