#pragma once

#include <cstdint>

#include "engine/Service.h"

namespace engine {

/// A seeded stream of random numbers, the same on every platform. Art and effects use streams of their own, so that
/// drawing never disturbs the game's.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state(seed) {}

    /// From `min` up to but excluding `max`; `min` when there is nothing in between.
    int Range(int min, int max) {
        if (max <= min) return min;
        return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but excluding 1.
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    /// One element of a list that isn't empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }

private:
    // SplitMix64.
    uint64_t Next() {
        uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    uint64_t state;
};

/// The game's own stream. Only logic may draw from it.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : stream(seed) {}

    static int Range(int min, int max) { return Get().stream.Range(min, max); }
    static float Range(float min, float max) { return Get().stream.Range(min, max); }
    static float Value() { return Get().stream.Value(); }
    template <class List>
    static const auto& Pick(const List& list) {
        return Get().stream.Pick(list);
    }

private:
    RandomStream stream;
};

}  // namespace engine
