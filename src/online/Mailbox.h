#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace online {

/// Carries the replies of outside services, from whatever thread they arrive on, into the frame loop.
class Mailbox {
public:
    /// Safe from any thread.
    void Post(std::function<void()> letter);

    /// Runs what was posted before this call, in order. What those letters post waits for the next call.
    void Deliver();

    /// Drops what is waiting, and all that is posted from now on.
    void Close();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> letters;
    bool closed = false;
};

}  // namespace online
