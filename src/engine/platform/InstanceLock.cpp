#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kLock = "/lock";
/// A named pipe rather than a socket: its name may be as long as the folder's, and only its owner may open it.
constexpr const char* kCalls = "/front";

std::error_code LastError() { return {errno, std::generic_category()}; }

std::runtime_error Unwritable(const std::string& folder, std::error_code why) {
    return std::runtime_error("Cannot write to the data folder " + folder + ": " + why.message());
}

bool IsPipe(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

/// Opening for writing without waiting fails at once when nobody holds the other end, so a pipe left by a copy that has
/// ended hears nothing and holds nothing up.
bool Call(const std::string& folder) {
    const int pipe = open((folder + kCalls).c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (pipe < 0) return false;
    const char call = 1;
    const bool heard = IsPipe(pipe) && write(pipe, &call, 1) == 1;
    close(pipe);
    return heard;
}

/// The lock file is never a link, so one in its place was planted: it is removed, never followed.
int OpenLock(const std::string& folder) {
    const std::string path = folder + kLock;
    constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    int descriptor = open(path.c_str(), kFlags, 0600);
    if (descriptor < 0 && errno == ELOOP && unlink(path.c_str()) == 0) descriptor = open(path.c_str(), kFlags, 0600);
    return descriptor;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) : folder(folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Unwritable(folder, error);
    // A lock file left by an earlier run opens even in a folder that takes no new files.
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, LastError());

    descriptor = OpenLock(folder);
    if (descriptor < 0) throw Unwritable(folder, LastError());
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        Listen();
        return;
    }

    error = LastError();
    close(descriptor);
    if (error != std::errc::operation_would_block) throw Unwritable(folder, error);
    throw AlreadyClaimed("Another copy of the game is already running with the data folder " + folder, Call(folder));
}

InstanceLock::~InstanceLock() {
    if (calls >= 0) close(calls);
    close(descriptor);
}

void InstanceLock::Reclaim() {
    struct stat status {};
    if (hasLostClaim || fstat(descriptor, &status) != 0 || status.st_nlink > 0) return;
    // Until the folder is back its files have nowhere to go: the next write makes it again.
    if (access(folder.c_str(), F_OK) != 0) return;
    const int claim = OpenLock(folder);
    if (claim < 0) return;
    if (flock(claim, LOCK_EX | LOCK_NB) != 0) {
        hasLostClaim = errno == EWOULDBLOCK;
        if (hasLostClaim) {
            log::Warning("The data folder {} was made again and claimed by another copy of the game", folder);
        }
        close(claim);
        return;
    }
    close(std::exchange(descriptor, claim));
    if (calls >= 0) close(std::exchange(calls, -1));
    Listen();
    log::Info("The data folder {} is claimed again", folder);
}

void InstanceLock::Listen() {
    const std::string path = folder + kCalls;
    if (mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) {
        return log::Warning("A second start cannot call this one: {}", LastError().message());
    }
    // Holding both ends keeps the pipe open between callers, so that reading finds it empty rather than closed.
    calls = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (calls >= 0 && IsPipe(calls)) return;
    const std::string why = calls < 0 ? LastError().message() : path + " is not a pipe";
    if (calls >= 0) close(calls);
    calls = -1;
    log::Warning("A second start cannot call this one: {}", why);
}

bool InstanceLock::TakeCalls() {
    bool called = false;
    char buffer[64];
    while (calls >= 0 && read(calls, buffer, sizeof buffer) > 0) called = true;
    return called;
}

}  // namespace engine
