#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Claims a data folder for this process, so that two copies of the game never overwrite each other's saves. The
/// system lets go of the claim however the process ends. A second start that finds the folder claimed calls the
/// copy that holds it, through a pipe beside the lock, so that the copy that is running can come forward.
class InstanceLock {
public:
    /// Thrown when another process holds the folder.
    struct AlreadyClaimed : std::runtime_error {
        AlreadyClaimed(const std::string& message, bool called) : std::runtime_error(message), called(called) {}
        /// Whether the holder was listening and heard the call.
        bool called;
    };

    /// Creates the folder when it is missing. Throws, with a message for the player, when it cannot be written to or
    /// is already claimed.
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// Whether another start has called since the last time this was asked. It never waits.
    bool TakeCalls();

    /// Claims the folder again once it is back after it was deleted, with all it held, so that it is still this copy's
    /// alone and a second start still calls it. Cheap enough for every frame.
    void Reclaim();

private:
    void Listen();

    std::string folder;
    int descriptor = -1;
    int calls = -1;
    /// Whether another copy claimed the folder while it was gone.
    bool hasLostClaim = false;
};

}  // namespace engine
