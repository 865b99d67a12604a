#pragma once

#include "content/art/Modelling.h"

/// The bar and its brewery. Each piece stands on y = 0 about its middle and faces +z; long things run along x.
namespace content::taproom {

inline constexpr float kStoolHeight = 0.6f;
inline constexpr float kCounterDepth = 0.9f;

/// Guests sit on its +z side.
Model Counter(float length);
/// Stepped shelves of bottles, 0.7 deep.
Model BackBar(float length);
/// The barrel that a tower stands on.
Model TowerStand();
inline constexpr float kStandHeight = 0.62f;
/// A cask on its side, 1.2 across, its head painted in `color`.
Model Cask(Color color);
/// Takes back towers that nobody needs.
Model ReturnTub();
/// Upright, about its neck.
Model Bottle(Color glass);

}  // namespace content::taproom
