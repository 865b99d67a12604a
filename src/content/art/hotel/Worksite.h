#pragma once

#include "content/art/Modelling.h"

/// What stands where something is yet to be built. Each stands on y = 0 about its middle; long things run along x.
namespace content::worksite {

inline constexpr Surface kBlueprint = Surface::Tiles(Color::Hex(0x9fd0f5), Color::Hex(0xc3e4fb), 0.6f);
inline constexpr Surface kSand = Surface::Dots(Color::Hex(0xf7e2b0), Color::Hex(0xefd49a), 0.9f);

/// A rectangle of white dashes on the floor.
Model Outline(Vec2 size);
/// A striped trestle.
Model Barrier(float length);
Model TrafficCone();
Model Crates();
Model PaintTins(Color paint);
Model Ladder();
Model Bricks();
Model Timber();
Model Digger();

/// A guest room or washroom before it is bought: its plan on the floor and the decorators' things.
Model UnfinishedRoom(Color paint, float side);

}  // namespace content::worksite
