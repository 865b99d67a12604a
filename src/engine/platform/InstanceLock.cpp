#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::runtime_error Unwritable(const std::string& folder, std::error_code why) {
    return std::runtime_error("Cannot write to the data folder " + folder + ": " + why.message());
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Unwritable(folder, error);
    // A lock file left by an earlier run opens even in a folder that takes no new files.
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, LastError());

    descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) throw Unwritable(folder, LastError());
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

    error = LastError();
    close(descriptor);
    if (error != std::errc::operation_would_block) throw Unwritable(folder, error);
    throw std::runtime_error("Another copy of the game is already running with the data folder " + folder);
}

InstanceLock::~InstanceLock() { close(descriptor); }

}  // namespace engine
