#pragma once

#include "content/art/Modelling.h"

namespace engine {
class Object;
}

/// The pads and paths of a board, and its effects. A pad's top is at 0.
namespace content::boardart {

/// The part of a pad that stands in the water.
Model Pad();
/// Its top, in the colour of its look.
Model PadTop(Paint paint);
Model Ring(Color color);
/// The bull's-eye of an end node, and the flag that stands beside it whatever its look.
Model Target();
Model Flag();
/// Hangs over a node that may be chosen.
Model Pointer();
Model BanMark();
/// An arrowhead that lies flat on a one-way path and points along it, toward +z.
Model Arrowhead();

// Each of these furnishes an empty object. The effects play once whenever they are shown.
void PathLine(engine::Object& line);
/// The same line, with arrowheads in children named "Arrow" that show which way it may be taken.
void OneWayPathLine(engine::Object& line);
void Ripple(engine::Object& effect);
void Poof(engine::Object& effect);
void Blast(engine::Object& effect);

}  // namespace content::boardart
