#pragma once

#include "content/art/Modelling.h"

/// Traffic and the car park's fittings. Vehicles stand on y = 0 about their middle and drive toward +z.
namespace content::vehicles {

enum class CarStyle { Hatchback, Taxi, Van, Convertible };
inline constexpr Vec3 kCarSize{1.3f, 1.1f, 2.3f};
Model Car(CarStyle style, Color paint);

/// Big enough to hide the guests who get on and off it.
inline constexpr Vec3 kCoachSize{2.3f, 2.1f, 5.6f};
Model Coach(Color paint);

Model GatePost();
/// Hinged at the origin and reaching toward -x.
Model GateArm(float length);
/// The attendant's desk.
Model GateConsole();

}  // namespace content::vehicles
