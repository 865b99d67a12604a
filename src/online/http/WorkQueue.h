#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace online {

/// Runs work on a thread of its own, one piece at a time and in order, with room for so many pieces waiting.
class WorkQueue {
public:
    explicit WorkQueue(std::size_t capacity);
    /// Finishes the work that waits.
    ~WorkQueue();

    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// False, and `work` is dropped, if the queue is full.
    bool TryAdd(std::function<void()> work);

private:
    void Run();

    std::size_t capacity;
    std::mutex mutex;
    std::condition_variable added;
    std::deque<std::function<void()>> waiting;
    bool isEnding = false;
    std::thread thread;
};

}  // namespace online
