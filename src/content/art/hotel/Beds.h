#pragma once

#include "content/art/hotel/RoomDesigns.h"

/// Double beds of `room::kBedSize`, with their heads toward -z.
namespace content::room {

Messable Bed(Design design, palette::Hue hue);
/// The duvet drawn up over two sleepers.
Model Covers(Design design, palette::Hue hue);

}  // namespace content::room
