#pragma once

#include <vector>

#include "content/art/scenery/Valuables.h"
#include "engine/scene/Template.h"

/// Cash as every mode shows it.
namespace content {

/// Fat wads, which also close the gaps between a pile's layers.
inline constexpr float kWadScale = 1.33f;
inline constexpr Vec3 kWadSize = valuables::kBillSize * kWadScale;

/// The feet of the stacks of a pile that is centred on the origin.
std::vector<Vec3> StackFeet(int columns, int rows);

/// Makes the object look like a wad.
void ShowBill(engine::Object& bill);
/// The bill that flies from the player to a pad.
engine::Template SpentBill();

}  // namespace content
