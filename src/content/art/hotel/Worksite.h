#pragma once

#include "content/art/Modelling.h"

/// What stands where something is yet to be built. Each stands on y = 0 about its middle; long things run along x.
namespace content::worksite {

inline constexpr Surface kSand = Surface::Dots(Color::Hex(0xf7e2b0), Color::Hex(0xefd49a), 0.9f);

/// A rectangle of dashes on the floor.
Model Outline(Vec2 size, Color color = palette::kWhite);
/// A striped trestle.
Model Barrier(float length);
Model TrafficCone();
Model Crates();
Model PaintTins(Color paint);
Model Ladder();
Model Bricks();
Model Timber();
Model Digger();

/// A guest room or washroom before it is bought: bare boards, furniture still in its wrapping and the decorators'
/// things.
Model UnfinishedRoom(palette::Hue hue, float side);

}  // namespace content::worksite
