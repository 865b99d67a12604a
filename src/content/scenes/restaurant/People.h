#pragma once

#include <vector>

#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/shared/PlayerRig.h"
#include "engine/scene/Template.h"

namespace content::restaurantscene {

PlayerRig BuildRestaurantPlayer();

std::vector<engine::Template> MaleGuests();
std::vector<engine::Template> FemaleGuests();

/// Each builds a hidden worker beneath `area`, and returns the pad that hires it.
restaurant::SpendPoint& BuildReceptionist(engine::Object& area);
restaurant::SpendPoint& BuildBarman(engine::Object& area, const TrashCircles& trash);
restaurant::SpendPoint& BuildWaiter(engine::Object& area, int id, const TrashCircles& trash);
restaurant::SpendPoint& BuildCleaner(engine::Object& area, int id);

}  // namespace content::restaurantscene
