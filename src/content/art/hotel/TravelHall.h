#pragma once

#include "content/art/Modelling.h"

/// The fittings of the hall from which the player travels. Each stands on y = 0 about its middle and faces +z.
namespace content::travelhall {

inline constexpr Vec2 kCabinSize{2.1f, 1.8f};
/// Roofless, and open at the front.
Model LiftCabin();
/// Reaches from the origin toward +x.
Model LiftDoor(float width);
/// An arch of balloons over a closed wicket, along x.
Model PoolGate(float width);
Model Globe();

}  // namespace content::travelhall
