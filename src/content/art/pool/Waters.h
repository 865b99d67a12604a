#pragma once

#include "content/art/Modelling.h"

/// The swimming pool and the fish pond, with what stands and floats in them.
namespace content::resort {

inline constexpr float kWaterLevel = -0.02f;
inline constexpr float kCopingWidth = 0.36f;
/// Sunk into a hole in the floor of `size`, with lanes along z and its coping outside the hole.
Model SwimmingPool(Vec2 size, int lanes);
/// Marks where a lane is entered.
Model LaneMat(Color color);
/// Floats at y = 0 and looks toward +z.
Model FlamingoRing();
Model RubberDuck();
/// Leaps toward +z from a rock; the jet starts at `kDolphinSpout`.
Model DolphinSpout();
inline constexpr Vec3 kDolphinSpout{0, 1.0f, 0.62f};
inline constexpr float kLifeguardSeatHeight = 1.15f;
Model LifeguardChair();

inline constexpr float kPondWaterLevel = 0.22f;
Model FishPond(float radius);
/// About its middle, nose toward +z. The tail is hinged at the origin and joins the body at `kFishTail`.
Model FishBody(Color color, Color patches);
Model FishTail(Color color);
inline constexpr Vec3 kFishTail{0, 0, -0.2f};

}  // namespace content::resort
