#pragma once

#include "content/art/Modelling.h"

/// The measures of the one body that every character shares. It stands at the origin, faces +z and has its right
/// hand toward +x. The body bone sits at the hips and carries the head and the four limbs.
namespace content::anatomy {

inline constexpr float kHeight = 1.5f;
inline constexpr float kRadius = 0.32f;
inline constexpr float kHipHeight = 0.4f;
inline constexpr float kArmLength = 0.27f;

/// Joints of the right side, measured from the hips; the left ones mirror them.
inline constexpr Vec3 kShoulder{0.215f, 0.31f, 0.0f};
inline constexpr Vec3 kHip{0.1f, 0.0f, 0.0f};
inline constexpr Vec3 kNeck{0.0f, 0.42f, 0.0f};

/// From the neck to the middle of the head.
inline constexpr Vec3 kHeadCentre{0.0f, 0.29f, 0.0f};
/// The head is tipped back by this many degrees so that the camera, high above, sees the face.
inline constexpr float kHeadTilt = 20.0f;
/// Hanging arms stand this many degrees off the body.
inline constexpr float kArmSpread = 16.0f;

/// What furniture must match for the poses to fit it.
inline constexpr float kSeatHeight = 0.38f;
inline constexpr float kBedHeight = 0.5f;

}  // namespace content::anatomy
