/*
 * Asks the system how many descriptors the process may hold and how many it holds, with a fallback
 * figure for when it can't tell.
 */
#include "online/http/OpenFiles.h"

#include <sys/resource.h>

#include <filesystem>
#include <iterator>
#include <limits>

namespace online {
namespace {

// No limit becomes 2147483647, a plain number from which callers can subtract.
long Count(rlim_t files) {
    constexpr auto kMost = std::numeric_limits<int>::max();
    return files == RLIM_INFINITY || files > kMost ? kMost : static_cast<long>(files);
}

}  // namespace

long RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return -1;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read back because raising may be refused; the result is the limit that really holds.
    getrlimit(RLIMIT_NOFILE, &limit);
    return Count(limit.rlim_cur);
}

long OpenFileLimit() {
    rlimit limit{};
    return getrlimit(RLIMIT_NOFILE, &limit) == 0 ? Count(limit.rlim_cur) : 1024;
}

long OpenFileCount() {
    std::error_code error;
    const std::filesystem::directory_iterator open("/proc/self/fd", error);
    // Less the one that the look itself holds.
    return error ? 0 : static_cast<long>(std::distance(open, std::filesystem::directory_iterator())) - 1;
}

}  // namespace online
