#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace online {

/// Runs work on a thread of its own, one piece at a time, with room for so many pieces waiting. The callers take turns,
/// so that one who asks for much makes each of the others wait for one piece of its own at most. A caller who has
/// nothing waiting always finds room for one piece, which nobody takes from it: a queue full of others' work would
/// otherwise shut out those who ask for little. Beyond that, when the room is full, a caller who holds less takes the
/// place of the newest piece of whoever holds the most.
class WorkQueue {
public:
    using Work = std::function<void()>;

    explicit WorkQueue(std::size_t capacity);
    /// Finishes the work that waits.
    ~WorkQueue();

    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// False, and nothing is kept, if `caller` holds its share already. A piece whose place it takes is not run: its
    /// `refuse` is called instead, on this thread and before this returns.
    bool TryAdd(const std::string& caller, Work work, Work refuse);

private:
    struct Piece {
        Work work;
        Work refuse;
    };
    using Callers = std::unordered_map<std::string, std::deque<Piece>>;

    /// The caller who holds the most.
    Callers::iterator Greediest();
    void Run();

    std::size_t capacity;
    std::mutex mutex;
    std::condition_variable added;
    /// Only those who hold something.
    Callers callers;
    /// The callers, in the order of their turns.
    std::deque<std::string> turns;
    std::size_t waitingCount = 0;
    bool isEnding = false;
    std::thread thread;
};

}  // namespace online
