#pragma once

#include "content/art/Modelling.h"

/// What is built on the island. Each stands on y = 0 about its middle and faces +z. The hotel is `HotelFront`.
namespace content::landmarks {

/// With its terrace, about 8 by 7.
Model Restaurant();
/// With its deck, slide and sauna, about 9 by 7.
Model Pool();
/// The middle of the pool's surface.
inline constexpr Vec3 kPoolWater{0.7f, 0.36f, 0.9f};

/// Palms and a lighthouse on a patch of sand: the island in a picture.
Model Islet();
Model Lighthouse();
/// Down toward +z from `height`.
Model Steps(float height);
/// Runs along z, 8 long.
Model Pier();
/// A parasol over a towel.
Model Sunshade(Color color);

}  // namespace content::landmarks
