#pragma once

#include "content/art/Modelling.h"

namespace engine {
class Object;
}

/// Where things stand on the island, in the metres of its models. The camera looks toward -z and +x is to its left.
namespace content::islandscene {

inline constexpr Vec3 kHotel{0.5f, 0, -10.5f};
inline constexpr Vec3 kPlaza{-1.5f, 0, -1.5f};
inline constexpr Vec3 kRestaurant{6.2f, 0, 3.0f};
inline constexpr Vec3 kPool{-4.6f, 0, 12.0f};

/// The land and all that stands still on it, besides the three places.
void BuildCountryside(engine::Object& island);
/// The surf, and everything that sails, swims, strolls or flies.
void BuildLife(engine::Object& island);
/// The guests in the water of the place "Pool".
void AddBathers(engine::Object& pool);

}  // namespace content::islandscene
