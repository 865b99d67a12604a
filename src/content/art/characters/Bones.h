#pragma once

#include <string_view>

#include "content/art/Modelling.h"
#include "engine/animation/Pose.h"

/// The names of a rig's bones, and the words in which clips pose them. `side` is -1 for left and 1 for right.
namespace content::bones {

inline constexpr std::string_view kBody = "Body";
inline constexpr std::string_view kHead = "Head";
/// The blob on the floor, which clips that leave the floor shrink away.
inline constexpr std::string_view kShadow = "Shadow";
constexpr std::string_view Arm(float side) { return side < 0 ? "LeftArm" : "RightArm"; }
constexpr std::string_view Hand(float side) { return side < 0 ? "LeftHand" : "RightHand"; }
constexpr std::string_view Leg(float side) { return side < 0 ? "LeftLeg" : "RightLeg"; }

/// Swings an arm `forward` and `out` from hanging, then `inward` across the chest, all in degrees.
inline void PoseArm(engine::Pose& pose, float side, float forward, float out = 0, float inward = 0) {
    pose[Arm(side)].rotation = {-forward, -side * inward, side * out};
}

inline void PoseLeg(engine::Pose& pose, float side, float forward, float out = 0) {
    pose[Leg(side)].rotation = {-forward, 0, side * out};
}

/// Stretches the body upward by a fraction (or squashes it, below 0), keeping its volume and its feet down.
inline void Stretch(engine::Pose& pose, float amount) {
    pose[kBody].scale = {1 - amount / 2, 1 + amount, 1 - amount / 2};
    pose[kBody].position.y += amount * 0.4f;
}

}  // namespace content::bones
