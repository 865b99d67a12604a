/*
 * Shares one worker thread among callers: TryAdd files each piece under its caller, and Run takes
 * one piece per turn. A caller stands in turns once, and only while it has an entry in callers, so
 * both change together under the mutex. Work and refuse are called outside it.
 */
#include "online/http/WorkQueue.h"

#include <algorithm>
#include <utility>

namespace online {

// The thread is the last member in the class, so Run finds the others built.
WorkQueue::WorkQueue(std::size_t capacity) : capacity(capacity), thread([this] { Run(); }) {}

WorkQueue::~WorkQueue() {
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    added.notify_one();
    thread.join();
}

WorkQueue::Callers::iterator WorkQueue::Greediest() {
    return std::ranges::max_element(callers, {}, [](const auto& entry) { return entry.second.size(); });
}

bool WorkQueue::TryAdd(const std::string& caller, Work work, Work refuse) {
    Work displaced;
    {
        const std::scoped_lock lock(mutex);
        const auto own = callers.find(caller);
        const std::size_t held = own == callers.end() ? 0 : own->second.size();
        if (held > 0 && waitingCount >= capacity) {
            const auto greediest = Greediest();
            // Holding 3 against 5, the newcomer displaces a piece and both have 4; against 4 it is
            // refused. The loser held at least 3, so it never runs empty here and its turn stands.
            if (held + 1 >= greediest->second.size()) return false;
            displaced = std::move(greediest->second.back().refuse);
            greediest->second.pop_back();
            --waitingCount;
        }
        if (held == 0) turns.push_back(caller);
        callers[caller].push_back({std::move(work), std::move(refuse)});
        ++waitingCount;
    }
    added.notify_one();
    if (displaced) displaced();
    return true;
}

void WorkQueue::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        added.wait(lock, [this] { return isEnding || waitingCount > 0; });
        // Nothing waits, so the queue is ending; work still left at the end is run first.
        if (waitingCount == 0) return;
        const auto next = callers.find(turns.front());
        turns.pop_front();
        Piece piece = std::move(next->second.front());
        next->second.pop_front();
        --waitingCount;
        if (next->second.empty()) {
            callers.erase(next);
        } else {
            turns.push_back(next->first);
        }
        lock.unlock();
        piece.work();
        // Whatever the piece held goes now, outside the lock.
        piece = {};
        lock.lock();
    }
}

}  // namespace online
