#pragma once

#include <vector>

#include "engine/timing/Ease.h"

namespace engine {

/// A value drawn through keys, level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// How the value comes from the key before.
        Ease ease = Ease::Linear;
    };

    /// In order of time.
    std::vector<Key> keys;

    float Evaluate(float time) const;
};

}  // namespace engine
