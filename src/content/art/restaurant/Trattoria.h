#pragma once

#include "content/art/Modelling.h"

/// The dining room and the quay before it. Each piece stands on y = 0 about its middle and faces +z; long things run
/// along x.
namespace content::trattoria {

inline constexpr float kTableRadius = 0.72f;
/// Round, under a checked cloth, with a candle. Its top is at `furniture::kTableHeight`.
Model DiningTable(Color cloth);
/// Furniture that is not unpacked yet, tied up with a ribbon.
Model Parcel(Vec3 size, Color ribbon);
Model HostDesk(float width);
/// A box of flowering shrubs that parts one area from the next.
Model Trough(float length, Color flowers);
/// 2.4 wide and 0.8 deep.
Model Aquarium();
/// A string of coloured bulbs between two posts.
Model Festoon(float length);

/// Moored along x, with a cabin that hides whoever stands at its middle and a gangway toward -z.
Model Ferry(Color paint);
Model Dinghy(Color sail);
Model Bollard();

}  // namespace content::trattoria
