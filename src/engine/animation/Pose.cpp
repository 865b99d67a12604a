/*
 * Finds bones by name for posers, marking each as posed for Skeleton::Cover, and offers a sine
 * over the phase.
 */
#include "engine/animation/Pose.h"

#include <cmath>

#include "engine/animation/Skeleton.h"

namespace engine {

BonePose& Pose::operator[](std::string_view bone) {
    const std::size_t index = skeleton.IndexOf(bone);
    posed.set(index);
    return bones[index];
}

float Pose::Wave(float cycles, float offset) const { return std::sin(2 * kPi * (phase * cycles + offset)); }

}  // namespace engine
