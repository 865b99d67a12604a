#include "online/http/WorkQueue.h"

namespace online {

WorkQueue::WorkQueue(std::size_t capacity) : capacity(capacity), thread([this] { Run(); }) {}

WorkQueue::~WorkQueue() {
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    added.notify_one();
    thread.join();
}

bool WorkQueue::TryAdd(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex);
        if (waiting.size() >= capacity) return false;
        waiting.push_back(std::move(work));
    }
    added.notify_one();
    return true;
}

void WorkQueue::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        added.wait(lock, [this] { return isEnding || !waiting.empty(); });
        if (waiting.empty()) return;
        std::function<void()> work = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        work();
        // Whatever the work held goes now, outside the lock.
        work = nullptr;
        lock.lock();
    }
}

}  // namespace online
