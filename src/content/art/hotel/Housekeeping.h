#pragma once

#include "content/art/Modelling.h"

/// Washrooms, the store and the cleaners' things. Each stands on y = 0 about its middle and faces +z.
namespace content::housekeeping {

/// 0.55 wide and 0.8 deep, its cistern toward -z.
Model Toilet(Color seat);
/// 1.0 wide and 0.55 deep, with its mirror.
Model Basin(Color cabinet);
/// A screen between cubicles, along z.
Model Partition(float length, Color color);
/// The bare spindle, about the place where its roll goes.
Model PaperHolder();
inline constexpr float kRollHeight = 0.26f;
/// Upright, about its own middle.
Model PaperRoll();

/// 2.2 wide and 0.7 deep, stacked with rolls.
Model PaperShelf();
Model Bin();
Model WashingMachine();
Model CleaningCart(Color color);
Model WetFloorSign();
/// Marks a place to stand.
Model FloorRing(float radius, Color color);

/// One leaf of a door, hinged at x = 0 and reaching toward +x.
Model DoorLeaf(float width, float height, Paint paint);

}  // namespace content::housekeeping
