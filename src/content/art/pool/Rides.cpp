/*
 * Builds the models that the player rides on the water, picked by the item's number. `Ride` looks
 * the number up in a table of functions and runs just the one asked for, which puts a new model
 * together from simple shapes.
 */
#include "content/art/pool/Rides.h"

#include "content/art/pool/Colors.h"
#include "content/art/pool/Seaside.h"

namespace content::resort {
using namespace palette;

namespace {

Model SurfboardOnWave() {
    ModelBuilder ride;
    ride.Dome({0, 0, -0.2f}, {0.55f, 0.14f, 0.85f}, kClearWater);
    // Five white balls in an arc behind the board, from 136 to 224 degrees. They shrink from 0.19
    // in the middle to 0.13 at the ends.
    for (int i = -2; i <= 2; ++i)
        ride.Sphere(Around(180 + 22.0f * float(i), 0.85f, 0.12f), 0.19f - 0.03f * float(std::abs(i)), Lit(kWhite));
    ride.Add(Surfboard(kOrange), {0, 0.16f, 0.05f}, Vec3(-4, 0, 0));
    return ride.Build();
}

Model Turtle() {
    ModelBuilder turtle;
    turtle.Dome({0, 0.07f, 0}, {0.5f, 0.17f, 0.6f}, Surface::Diamonds(kGreen, kDarkLeaf, 0.22f));
    // Stretched by 1.2 to follow the shell's edge: 0.5 x 1.2 is the dome's 0.6 along z.
    turtle.Torus({0, 0.08f, 0}, 0.5f, 0.055f, kButter).Stretch({1, 1, 1.2f});
    turtle.Ellipsoid({0, 0.24f, 0.78f}, {0.21f, 0.19f, 0.24f}, kLime);
    for (float side : kSides) {
        turtle.Sphere({side * 0.11f, 0.37f, 0.88f}, 0.07f, kWhite);
        turtle.Sphere({side * 0.115f, 0.39f, 0.93f}, 0.035f, kInk);
        turtle.Ellipsoid({side * 0.62f, 0.07f, 0.3f}, {0.3f, 0.05f, 0.13f}, kLime).Turn(0, side * 25, 0);
        turtle.Ellipsoid({side * 0.42f, 0.06f, -0.55f}, {0.19f, 0.04f, 0.1f}, kLime).Turn(0, side * 50, 0);
    }
    return turtle.Build();
}

Model JetSki() {
    ModelBuilder ski;
    ski.Box({0, 0.11f, -0.1f}, {0.72f, 0.18f, 1.2f}, kWhite).Bevel(0.09f);
    ski.Ellipsoid({0, 0.2f, 0.58f}, {0.36f, 0.2f, 0.48f}, Lit(kRed, 0.3f));
    ski.Ellipsoid({0, 0.25f, 0.6f}, {0.1f, 0.17f, 0.45f}, kYellow);
    ski.Rod({0, 0.3f, 0.55f}, {0, 0.72f, 0.42f}, 0.05f, kSilver);
    ski.Capsule({-0.26f, 0.72f, 0.42f}, {0.26f, 0.72f, 0.42f}, 0.045f, kNavy);
    for (float side : kSides) {
        ski.Capsule({side * 0.34f, 0.18f, 0.3f}, {side * 0.34f, 0.18f, -0.62f}, 0.08f, Lit(kRed, 0.3f));
        // Turned to point backward, toward -z.
        ski.Cone({side * 0.18f, 0.14f, -0.85f}, 0.09f, 0.3f, Surface::Glowing(kGem)).Turn(-90, 0, 0);
    }
    return ski.Build();
}

}  // namespace

Model Ride(int item) {
    // The order has to match the loops in `RideSound`. A number outside the table makes `at`
    // throw.
    constexpr std::array<Model (*)(), kRideCount> kRides{SurfboardOnWave, Turtle, JetSki};
    return kRides.at(std::size_t(item))();
}

}  // namespace content::resort
