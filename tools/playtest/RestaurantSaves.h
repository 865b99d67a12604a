#pragma once

#include <functional>

#include "playtest/Bot.h"
#include "restaurant/save/RestaurantJson.h"

namespace playtest {

/// Leaves the save of a player who has just finished the restaurant's tutorial, after `edit`, and closes the program.
void PrepareRestaurant(Bot& bot, const std::function<void(restaurant::RestaurantJson&)>& edit, int gems = 0);
/// The same with everything bought and the whole menu unlocked.
void PrepareBuiltRestaurant(Bot& bot);

/// Marks everything that is sold on a pad as bought.
void OwnEverything(restaurant::RestaurantJson& record);
/// What is in the restaurant's file now.
restaurant::RestaurantJson SavedRestaurant();

}  // namespace playtest
