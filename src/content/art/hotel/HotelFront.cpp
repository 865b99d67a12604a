/*
 * Models the front of the hotel from a few repeated pieces, and a cloud to go with it. `Block`
 * makes a building with rows of windows, and `HotelFront` joins a tall one in the middle to two
 * lower wings, then adds the entrance, the wings' ground-floor windows and an arc of stars. Walls
 * are placed by their front face, which lets windows and doors be set on them by z alone.
 */
#include "content/art/hotel/HotelFront.h"

namespace content {
namespace {

using namespace palette;

constexpr float kStorey = 1.55f;
constexpr float kGroundFloor = 2.5f;

// The origin is the middle of the pane on the surface of the wall; the frame is sunk 0.06 into it
// and the rest stands out in front.
Model RoomWindow(Color awning) {
    ModelBuilder window;
    window.Box({0, 0, 0}, {0.86f, 1.0f, 0.12f}, kWhite);
    window.Box({0, 0, 0.03f}, {0.68f, 0.82f, 0.1f}, Lit(kSky, 0.5f));
    window.Box({0, 0, 0.08f}, {0.05f, 0.84f, 0.04f}, kWhite);
    window.Dome({0, 0.36f, 0.04f}, {0.5f, 0.3f, 0.3f}, awning);
    window.Box({0, -0.52f, 0.14f}, {0.92f, 0.16f, 0.26f}, kWhite);
    for (const float x : {-0.28f, 0.0f, 0.28f}) window.Sphere({x, -0.4f, 0.18f}, 0.12f, x == 0 ? kPink : kLeaf);
    return window.Build();
}

/// A block with `columns` windows on each of `storeys` floors above the ground floor. Its front is at z = 0.
Model Block(int columns, int storeys, Color wall, Color trim) {
    constexpr float kBay = 1.3f;
    constexpr float kDepth = 3;
    // Three columns and three storeys give 4.4 by 7.15, two and two give 3.1 by 5.6.
    const float width = kBay * static_cast<float>(columns) + 0.5f;
    const float height = kGroundFloor + kStorey * static_cast<float>(storeys);

    ModelBuilder block;
    block.Box({0, height / 2, -kDepth / 2}, {width, height, kDepth}, wall).Bevel(0.12f);
    // The plinth and the ledges are a little wider and deeper than the wall, so they stand out
    // from it on all sides instead of sharing its faces.
    block.Box({0, 0.25f, -kDepth / 2}, {width + 0.12f, 0.5f, kDepth + 0.12f}, kCream);
    block.Box({0, kGroundFloor, -kDepth / 2}, {width + 0.16f, 0.16f, kDepth + 0.16f}, kWhite);
    block.Box({0, height + 0.1f, -kDepth / 2}, {width + 0.4f, 0.3f, kDepth + 0.4f}, kWhite).Bevel(0.1f);
    block.Box({0, height + 0.6f, -kDepth / 2}, {width + 0.1f, 0.8f, kDepth + 0.1f}, trim).Bevel(0.1f).Taper(0.8f);
    const Model window = RoomWindow(trim);
    for (int storey = 0; storey < storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            // Centres the row whatever the count: three columns stand at -1.3, 0 and 1.3, two at
            // -0.65 and 0.65.
            const float x = kBay * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2);
            block.Add(window, {x, kGroundFloor + kStorey * (static_cast<float>(storey) + 0.52f), 0});
        }
    }
    return block.Build();
}

void AddEntrance(ModelBuilder& hotel) {
    hotel.Box({0, 1.0f, 0.02f}, {1.9f, 2.0f, 0.16f}, kGold);
    for (const float side : kSides) {
        hotel.Box({side * 0.43f, 0.95f, 0.07f}, {0.76f, 1.75f, 0.12f}, Lit(kLampLight, 0.7f));
        hotel.Capsule({side * 0.14f, 0.75f, 0.17f}, {side * 0.14f, 1.15f, 0.17f}, 0.035f, kBrass);
        hotel.Cylinder({side * 1.45f, 1.05f, 1.0f}, 0.09f, 2.1f, kWhite);
        hotel.Cylinder({side * 1.45f, 0.12f, 1.0f}, 0.16f, 0.24f, kGold);
    }
    constexpr int kStripes = 9;
    for (int i = 0; i < kStripes; ++i) {
        // The nine stripes run from -1.52 to 1.52 and meet edge to edge. With an odd count, and
        // even stripes red, the awning is red at both ends.
        const float x = 0.38f * (static_cast<float>(i) - (kStripes - 1) / 2.0f);
        const Color cloth = i % 2 ? kWhite : kRed;
        hotel.Box({x, 2.34f, 0.6f}, {0.38f, 0.1f, 1.3f}, cloth).Turn(18, 0, 0);
        hotel.Ellipsoid({x, 2.1f, 1.22f}, {0.19f, 0.17f, 0.05f}, cloth);
    }
}

}  // namespace

Model HotelFront() {
    ModelBuilder hotel;
    hotel.Add(Block(3, 3, kRose, kPink));
    AddEntrance(hotel);
    for (const float side : kSides) {
        // The wings reach in to 3.6 - 1.55 = 2.05, inside the middle block's half width of 2.2, so
        // no gap opens between them. They stand 0.7 further back.
        hotel.Add(Block(2, 2, kButter, kTeal), {side * 3.6f, 0, -0.7f});
        // Continues the wing's columns down to the ground floor: 3.6 less and plus 0.65, on the
        // same front at z = -0.7.
        for (const float x : {2.95f, 4.25f}) hotel.Add(RoomWindow(kTeal), {side * x, 1.4f, -0.7f});
    }
    for (int star = -2; star <= 2; ++star) {
        const auto step = static_cast<float>(star);
        // The square of the step bends the row into an arc, with heights of 8.75, 8.64 and 8.31
        // from the middle outward, and each star leans away from the centre by 9 degrees a step.
        hotel
            .Star({0.82f * step, 8.75f - 0.11f * step * step, -0.3f}, star == 0 ? 0.52f : 0.38f, 0.2f, Lit(kGold, 0.5f))
            .Turn(0, 0, -9 * step);
    }
    return hotel.Build();
}

Model Cloud() {
    const Surface vapour = Lit(kWhite, 0.75f);
    ModelBuilder cloud;
    // `NoShadow` is set part by part, so a further puff needs it as well.
    cloud.Capsule({-1.4f, 0, 0}, {1.4f, 0, 0}, 0.6f, vapour).NoShadow();
    cloud.Sphere({-0.4f, 0.5f, 0}, 0.95f, vapour).NoShadow();
    cloud.Sphere({0.75f, 0.35f, 0}, 0.72f, vapour).NoShadow();
    return cloud.Build();
}

}  // namespace content
