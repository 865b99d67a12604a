#pragma once

#include "content/art/Modelling.h"

/// What sails, swims and flies round the island. All head toward +z, and boats have their waterline at y = 0.
namespace content::voyagers {

Model Sailboat(Color sail);
Model Ferry();
Model Dolphin();
Model Gull();
Model Balloon();

}  // namespace content::voyagers
