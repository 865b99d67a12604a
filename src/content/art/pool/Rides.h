#pragma once

#include "content/art/Modelling.h"

namespace content::resort {

inline constexpr int kRideCount = 3;
/// What the player rides after an advertisement, by the item's number: a surfboard on its own wave, a turtle, and a jet
/// ski. Each faces +z and has its deck where `clips::Ride` puts the feet.
Model Ride(int item);

}  // namespace content::resort
