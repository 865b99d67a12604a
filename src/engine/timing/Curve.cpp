/*
 * Finds a curve's value by binary search for the keys around a time.
 */
#include "engine/timing/Curve.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The next key is strictly later than `time`, the previous one isn't, so the division below
    // never meets zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value, Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace engine
