#pragma once

#include "content/art/Modelling.h"

/// What the player finds in the lobby. Each stands on y = 0 about its middle and faces +z.
namespace content::pickups {

Model MoneyBag();

/// The rides that make the player faster. Their decks are `kDeckHeight` high.
inline constexpr float kDeckHeight = 0.2f;
Model Skateboard();
Model Scooter();
Model Hoverboard();

/// A fruit machine, 0.9 wide and 0.7 deep.
Model SlotMachine(Color color);

}  // namespace content::pickups
