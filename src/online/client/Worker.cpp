/*
 * Runs queued jobs one at a time on a single thread. The mutex guards the queue and both state
 * flags, and one condition variable serves the thread waiting for work as well as `Finish` waiting
 * for quiet.
 */
#include "online/client/Worker.h"

#include <algorithm>
#include <csignal>
#include <utility>

namespace online {

// The thread starts at once, so `thread` must stay the last member: the others have to exist
// before `Work` uses them.
Worker::Worker() : thread(&Worker::Work, this) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
    thread.join();
}

bool Worker::Add(std::function<void()> job, std::string key) {
    const std::scoped_lock lock(mutex);
    // An empty key matches nothing. A replacement keeps the older job's place in the queue, and is
    // accepted even when the queue is full.
    if (const auto older = std::ranges::find(waiting, key, &Job::key); !key.empty() && older != waiting.end()) {
        older->run = std::move(job);
        return true;
    }
    if (waiting.size() >= kMaxWaiting) return false;
    waiting.push_back({std::move(job), std::move(key)});
    // Waking just one could wake `Finish` and leave the thread asleep.
    changed.notify_all();
    return true;
}

void Worker::Finish(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, patience, [this] { return waiting.empty() && !isBusy; });
}

void Worker::Work() {
    // OpenSSL writes without MSG_NOSIGNAL, and a peer that hangs up must not end the game.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isEnding || !waiting.empty(); });
        // Tested before the queue, so jobs still waiting are dropped.
        if (isEnding) return;
        const Job job = std::move(waiting.front());
        waiting.pop_front();
        isBusy = true;
        // Unlocked while the job runs, so that others can add jobs meanwhile. An exception that
        // escaped the job would end the program.
        lock.unlock();
        job.run();
        lock.lock();
        isBusy = false;
        changed.notify_all();
    }
}

}  // namespace online
