#pragma once

#include "content/art/characters/Look.h"

/// The resort's staff and its thieves.
namespace content::resort::cast {

/// Two of each; `index` is 0 or 1.
Look Receptionist(int index);
Look Cleaner(int index);
Look Carrier(int index);
Look Lifeguard();
Look DiscJockey();
Look Bartender();

Look Peeper();
Look Angler();
/// These two are modelled where their owner holds them. The camera flashes at `kCameraLens`.
Model SpyCamera();
inline constexpr Vec3 kCameraLens{0, 0.85f, 0.75f};
Model FishingRod();

}  // namespace content::resort::cast
