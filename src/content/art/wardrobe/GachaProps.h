#pragma once

#include "content/art/Modelling.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

/// What the previews and the gacha put on show. Each faces +z.
namespace content::wardrobe {

/// A round stand whose top is at y = 0.
Model Pedestal(float radius, Color color);

/// Furnishes `object` as a capsule machine, 2 m high, whose crank turns and whose capsules jostle.
void BuildCapsuleMachine(engine::Object& object, Color paint, Color trim);

/// A wrapped present, 1 m wide.
Model PrizeBoxModel();

/// Furnishes `object` as that present, and returns its animator. Whenever it is shown it falls from 5 m up and bounces,
/// with the events "Bump" and "Dropped"; then it fidgets until the trigger "open" blows its lid off.
engine::Animator& BuildPrizeBox(engine::Object& object);

}  // namespace content::wardrobe
