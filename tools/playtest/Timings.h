#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace playtest {

/// How long something took each time, in milliseconds of wall time.
class Timings {
public:
    template <class Action>
    void Measure(Action&& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// Takes in the samples of another.
    Timings& operator+=(const Timings& other) {
        samples.insert(samples.end(), other.samples.begin(), other.samples.end());
        return *this;
    }
    std::size_t Count() const { return samples.size(); }

    double Percentile(int percent) {
        std::ranges::sort(samples);
        return samples.at((samples.size() - 1) * percent / 100);
    }
    double Median() { return Percentile(50); }

private:
    std::vector<double> samples;
};

}  // namespace playtest
