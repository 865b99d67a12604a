/*
 * Models the traffic and the fittings of the car park. Car and Coach each lay down a body and
 * share AddWheelsAndLamps for the running gear, which goes into the same builder before it is
 * built. Both read only the width and length of their size constants, so a change of height has to
 * be made in the numbers here.
 */
#include "content/art/hotel/Vehicles.h"

namespace content::vehicles {
using namespace palette;

namespace {

constexpr Color kGlass = Color::Hex(0xa9e2fb);

// Adds to the caller's builder. `size` is the full size of the vehicle, about its middle.
void AddWheelsAndLamps(ModelBuilder& vehicle, Vec3 size, float radius) {
    for (float side : kSides) {
        for (float end : kSides) {
            // The hub is as high as the wheel's radius, so that the tyre touches the ground. For a
            // car it lies at x = 0.65 - 0.06 = 0.59 and z = 2.3 * 0.3 = 0.69.
            const Vec3 hub{side * (size.x / 2 - 0.06f), radius, end * size.z * 0.3f};
            vehicle.Cylinder(hub, radius, 0.22f, kCharcoal).Bevel(0.07f).Turn(0, 0, 90);
            // Wider than the tyre by 0.03, so that the cap shows on both faces.
            vehicle.Cylinder(hub, radius / 2, 0.25f, kSilver).Turn(0, 0, 90);
            vehicle.Sphere({side * size.x * 0.3f, radius + 0.25f, end * (size.z / 2 - 0.06f)}, 0.11f,
                           Surface::Glowing(end > 0 ? kLampLight : kRed));
        }
        // Here `side` chooses the front or rear bumper, not left or right.
        vehicle.Box({0, radius, side * size.z / 2}, {size.x * 0.9f, 0.13f, 0.14f}, kSilver).Bevel(0.06f);
    }
}

}  // namespace

Model Car(CarStyle style, Color paint) {
    ModelBuilder car;
    car.Box({0, 0.43f, 0}, {kCarSize.x, 0.48f, kCarSize.z}, paint).Bevel(0.2f);
    AddWheelsAndLamps(car, kCarSize, 0.24f);
    // An open car has no glasshouse or roof, so it leaves before they are added.
    if (style == CarStyle::Convertible) {
        car.Box({0, 0.66f, -0.15f}, {1.0f, 0.06f, 1.05f}, kDarkWood);
        car.Box({0, 0.82f, 0.42f}, {1.05f, 0.36f, 0.06f}, kGlass).Turn(-25, 0, 0);
        car.Box({0, 0.76f, -0.55f}, {0.95f, 0.3f, 0.18f}, kCream).Bevel(0.08f);
        car.Sphere({-0.24f, 0.9f, -0.2f}, 0.24f, kHairChestnut);
        return car.Build();
    }
    const float cabin = style == CarStyle::Van ? 1.75f : 1.3f;
    car.Box({0, 0.82f, -0.17f}, {1.14f, 0.44f, cabin}, kGlass).Bevel(0.1f).Taper(0.86f);
    // The glass narrows to 0.86 of its base, and the roof's length uses the same factor to end
    // flush with it. For a van that is 1.75 * 0.86 = 1.505.
    car.Box({0, 1.04f, -0.17f}, {1.04f, 0.11f, cabin * 0.86f}, style == CarStyle::Taxi ? paint : kWhite).Bevel(0.055f);
    if (style == CarStyle::Taxi) car.Box({0, 1.15f, -0.17f}, {0.5f, 0.14f, 0.2f}, Surface::Checker(kInk, kWhite, 0.1f));
    if (style == CarStyle::Van) car.Box({0, 1.16f, -0.25f}, {0.6f, 0.16f, 0.8f}, kWood).Bevel(0.06f);
    return car.Build();
}

Model Coach(Color paint) {
    const Vec3 size = kCoachSize;
    ModelBuilder coach;
    coach.Shade({0, 0, 0}, {size.x, size.z});
    coach.Box({0, 0.65f, 0}, {size.x, 0.9f, size.z}, paint).Bevel(0.18f);
    coach.Box({0, 0.85f, 0}, {size.x + 0.03f, 0.12f, size.z - 0.4f}, kWhite);
    coach.Box({0, 1.4f, 0}, {size.x - 0.12f, 0.8f, size.z - 0.12f}, kGlass).Bevel(0.12f);
    coach.Box({0, 1.93f, 0}, {size.x, 0.34f, size.z}, kCream).Bevel(0.17f);
    // The pillars are wider than the glass but narrower than the body, so they stand out from the
    // windows by 0.035.
    for (int i = -2; i <= 2; ++i) coach.Box({0, 1.42f, 1.05f * float(i)}, {size.x - 0.05f, 0.8f, 0.14f}, paint);
    coach.Box({0, 2.13f, -0.4f}, {1.5f, 0.08f, 3.2f}, paint);
    for (std::size_t i = 0; i < 4; ++i) {
        const float along = float(i);
        // The cases swing from side to side and turn further toward the front: the first is at z =
        // -1.5 with a yaw of -15, the last at 0.66 with 21.
        coach.Box({0.15f * (i % 2 ? 1.0f : -1.0f), 2.3f, 0.72f * along - 1.5f}, {0.85f, 0.28f, 0.55f}, kHues[i].strong)
            .Bevel(0.08f)
            .Turn(0, 12 * along - 15, 0);
    }
    AddWheelsAndLamps(coach, size, 0.38f);
    return coach.Build();
}

Model GatePost() {
    ModelBuilder post;
    post.Shade({0, 0, 0}, {0.4f, 0.4f});
    post.Box({0, 0.42f, 0}, {0.36f, 0.84f, 0.36f}, kYellow).Bevel(0.07f);
    post.Sphere({0, 0.88f, 0}, 0.1f, Surface::Glowing(kCoral));
    return post.Build();
}

Model GateArm(float length) {
    constexpr int kStripes = 7;
    // An odd number of stripes makes both ends red. An arm of 3.5 has stripes of 0.5, centred from
    // -0.25 to -3.25, and turning it about the origin swings it on its hinge.
    const float pitch = length / kStripes;
    ModelBuilder arm;
    for (int i = 0; i < kStripes; ++i)
        arm.Box({-(float(i) + 0.5f) * pitch, 0, 0}, {pitch, 0.15f, 0.12f}, i % 2 ? kWhite : kRed).Bevel(0);
    return arm.Build();
}

Model GateConsole() {
    ModelBuilder console;
    console.Shade({0, 0, 0}, {0.8f, 0.45f});
    console.Box({0, 0.3f, 0}, {0.8f, 0.6f, 0.45f}, kRoyal).Bevel(0.06f);
    console.Box({0, 0.63f, 0}, {0.9f, 0.08f, 0.55f}, kWhite);
    console.Dome({-0.2f, 0.67f, 0}, {0.12f, 0.09f, 0.12f}, kGreen);
    console.Dome({0.2f, 0.67f, 0}, {0.12f, 0.09f, 0.12f}, kRed);
    return console.Build();
}

}  // namespace content::vehicles
