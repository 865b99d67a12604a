#pragma once

#include <functional>
#include <optional>

namespace saves {

/// Runs `play` in a child process, which reports the number that it returns and then waits, between two steps, to be
/// killed. Kills it with SIGKILL once it has reported, and returns the report: empty when the child ended by itself.
std::optional<int> KillAfterReport(const std::function<int()>& play);

}  // namespace saves
