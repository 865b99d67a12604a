#pragma once

#include <string_view>

#include "content/art/Modelling.h"

/// What the restaurant serves, by the names on its menu; an unknown name throws. Each stands on y = 0 about its middle.
namespace content::fare {

/// The room that a dish takes in a stack.
inline constexpr float kDishHeight = 0.24f;
inline constexpr float kTowerHeight = 1.05f;

/// A dish on its plate, or a beer in its glass.
Model Serving(std::string_view name);
/// The colour by which its station is known.
Color ColorOf(std::string_view name);
/// A full tower of that beer.
Model Tower(std::string_view nameBeer);

Model Tray(float radius);
/// The cover over a dish that is not on the menu yet.
Model Cloche();
/// The mess on a table's top.
Model Leftovers();

}  // namespace content::fare
