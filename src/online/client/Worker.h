#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace online {

/// A thread that runs jobs in the order in which they were added.
class Worker {
public:
    static constexpr std::size_t kMaxWaiting = 64;

    Worker();
    /// Drops the jobs that are waiting, and waits for the one that is running.
    ~Worker();

    /// A job with a `key` takes the place of a waiting one with the same key. False when too many are waiting.
    bool Add(std::function<void()> job, std::string key = {});

    /// Returns when no job is left, or after `patience`.
    void Finish(std::chrono::milliseconds patience);

private:
    struct Job {
        std::function<void()> run;
        std::string key;
    };

    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    bool isBusy = false;
    bool isEnding = false;
    std::thread thread;
};

}  // namespace online
