#pragma once

#include <string>

namespace engine {

/// Claims a data folder for this process, so that two copies of the game never overwrite each other's saves. The
/// system lets go of the claim however the process ends.
class InstanceLock {
public:
    /// Creates the folder when it is missing. Throws, with a message for the player, when it cannot be written to or
    /// is already claimed.
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace engine
