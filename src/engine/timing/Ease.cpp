/*
 * Shapes progress by easing curves. In computes just the first form of each family; Eased derives
 * the other two by mirroring it, which relies on the order of the enum.
 */
#include "engine/timing/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Four pieces of one parabola that meet at height 1: at t = 1/2.75 the first gives 1 and the
// second 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float kFall = 2.75f;
    const auto arc = [&](float centre, float peak) { return kFall * kFall * (t - centre) * (t - centre) + peak; };
    if (t < 1 / kFall) return arc(0, 0);
    if (t < 2 / kFall) return arc(1.5f / kFall, 0.75f);
    if (t < 2.5f / kFall) return arc(2.25f / kFall, 0.9375f);
    return arc(2.625f / kFall, 0.984375f);
}

float In(Ease ease, float t) {
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because not every formula hits them: InExpo at 0 would give
    // 2^-10.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // After Linear the eases come in threes; the second and third are mirror images of the first.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    // OutQuad is 5, so its variant is 4 % 3 = 1 and its first form 4, InQuad.
    const auto in = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return In(in, t);
    if (variant == 1) return 1 - In(in, 1 - t);
    return t < 0.5f ? In(in, 2 * t) / 2 : 1 - In(in, 2 - 2 * t) / 2;
}

}  // namespace engine
