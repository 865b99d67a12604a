#pragma once

#include "content/scenes/restaurant/RestaurantWorld.h"

namespace content::restaurantscene {

/// The heads-up display, its panels and the tutorial. Built last.
void BuildDisplay(const RestaurantWorld& world);

}  // namespace content::restaurantscene
