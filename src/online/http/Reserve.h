#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <optional>

namespace online {

/// Keeps the last of the process's descriptors in reserve, so that a server that thousands of peers try to hold still
/// reads new calls and can open its files. It counts the connections that are open, and keeps those that are still
/// sending their request in the order they came: when the server holds as many as it may, the one that has been
/// sending longest, idle or slow, is closed to make room. For the server's thread.
class Reserve {
public:
    using Clock = std::chrono::steady_clock;
    /// Closes a connection's socket, which lets it go soon.
    using Close = std::function<void()>;
    /// A connection's place among those sending; empty once it has sent its request, or been closed.
    using Ticket = std::optional<std::list<Close>::iterator>;

    /// `most`: the connections that may be open at once.
    explicit Reserve(long most) : most(most) {}

    /// The connections that may be open at once if the process may open `files` and holds `open` already.
    static long ConnectionsFor(long files, long open);

    /// Counts a connection until `Leave`, which `close` may close until `Sent`.
    Ticket Enter(Close close);
    void Sent(Ticket& ticket);
    void Leave(Ticket& ticket);

    bool IsFull() const { return open >= most; }
    /// Closes the connection that has been sending its request longest, and says so in the log at most once a second.
    /// False if none is sending.
    bool CloseOldest(Clock::time_point now);

private:
    long most;
    long open = 0;
    /// Oldest first.
    std::list<Close> sending;
    int closedUnsaid = 0;
    std::optional<Clock::time_point> said;
};

}  // namespace online
