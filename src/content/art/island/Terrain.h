#pragma once

#include "content/art/Modelling.h"

/// The island's ground and the water round it, about the island's middle. Its meadows lie at y = 0.
namespace content::terrain {

inline constexpr float kBeachLevel = -0.8f;
inline constexpr float kSeaLevel = -1.3f;
/// The tops of its two islets.
inline constexpr Vec3 kLighthouseRock{-11.4f, 0, -9.5f};
inline constexpr Vec3 kPalmBank{-12, kBeachLevel, 25};

/// Wide enough for any window, and paler toward the shore.
Model Sea();
Model Land();
/// The foam along the shore. Raise and lower it by `kSurfSwell`.
Model Surf();
inline constexpr float kSurfSwell = 0.035f;
/// About its own foot: three snowy peaks, 16 across.
Model Mountain();

/// How far the point lies inside the meadows, at the least; below 0 outside them.
float DistanceInland(Vec3 point);

}  // namespace content::terrain
