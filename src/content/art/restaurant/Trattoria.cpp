/*
 * Builds the dining room's furniture and the boats and fittings of the quay, each piece in a
 * `ModelBuilder` of its own. Tables, lamps and vases are borrowed from `furniture`, whose height
 * constants place whatever stands on top. Pieces that take a length derive the number of their
 * repeated parts from it, so they get more parts rather than stretched ones.
 */
#include "content/art/restaurant/Trattoria.h"

#include "content/art/scenery/Furniture.h"

namespace content::trattoria {
using namespace palette;
using furniture::kDeskHeight;
using furniture::kTableHeight;

Model DiningTable(Color cloth) {
    ModelBuilder table;
    // Narrower than the cloth and lowered by 0.02, so that the wooden top stays hidden beneath it.
    // The cloth is 0.76 wide at its hem and tapers by 0.95 to about 0.72, `kTableRadius`, at the
    // top.
    table.Add(furniture::RoundTable(kTableRadius - 0.1f, kDarkWood), {0, -0.02f, 0});
    table.Cylinder({0, kTableHeight - 0.11f, 0}, kTableRadius + 0.04f, 0.22f, cloth).Taper(0.95f).Bevel(0.03f);
    table.Disc({0, kTableHeight + 0.003f, 0}, kTableRadius - 0.06f,
               Surface::Checker(kWhite, cloth.Lighter(0.6f), 0.2f));
    table.Cylinder({0, kTableHeight + 0.02f, 0.5f}, 0.08f, 0.04f, kGold).Bevel(0.015f);
    table.Cylinder({0, kTableHeight + 0.1f, 0.5f}, 0.04f, 0.16f, kCream).Bevel(0);
    table.Ellipsoid({0, kTableHeight + 0.23f, 0.5f}, {0.035f, 0.06f, 0.035f}, Surface::Glowing(kOrange));
    return table.Build();
}

Model Parcel(Vec3 size, Color ribbon) {
    constexpr float kTaper = 0.9f;
    const Vec3 middle{0, size.y / 2, 0};
    ModelBuilder parcel;
    parcel.Shade({0, 0, 0}, {size.x, size.z});
    parcel.Box(middle, size, ribbon.Lighter(0.8f)).Bevel(0.14f).Taper(kTaper);
    // Each band is 0.02 larger than the parcel in two directions, so it stands out by 0.01 on
    // every face it crosses. All three boxes need the same taper, or the bands would sink into the
    // sloping sides.
    parcel.Box(middle, {size.x + 0.02f, size.y + 0.02f, 0.15f}, ribbon).Bevel(0.07f).Taper(kTaper);
    parcel.Box(middle, {0.15f, size.y + 0.02f, size.z + 0.02f}, ribbon).Bevel(0.07f).Taper(kTaper);
    for (float loop : kSides)
        parcel.Torus({loop * 0.16f, size.y + 0.07f, 0}, 0.12f, 0.045f, ribbon).Turn(0, 0, loop * 25);
    return parcel.Build();
}

Model HostDesk(float width) {
    ModelBuilder desk;
    desk.Shade({0, 0, 0}, {width, 0.9f});
    desk.Box({0, 0.33f, 0}, {width - 0.16f, 0.62f, 0.8f}, Surface::Stripes(kRed, kCream, 0.22f)).Bevel(0.14f);
    desk.Box({0, 0.05f, 0}, {width - 0.08f, 0.1f, 0.88f}, kDarkWood);
    desk.Box({0, kDeskHeight - 0.05f, 0}, {width, 0.1f, 0.92f}, kWood).Bevel(0.05f);
    desk.Box({0, kDeskHeight + 0.015f, 0}, {0.74f, 0.03f, 0.48f}, kWine).Bevel(0.01f);
    // The pages of an open book, tilted in opposite directions so that they meet in a shallow
    // fold.
    for (float side : kSides)
        desk.Box({side * 0.17f, kDeskHeight + 0.05f, 0}, {0.32f, 0.04f, 0.42f}, kWhite)
            .Bevel(0.02f)
            .Turn(0, 0, side * 6);
    desk.Add(furniture::TableLamp(), {width / 2 - 0.35f, kDeskHeight, 0});
    desk.Add(furniture::FlowerVase(kYellow), {0.35f - width / 2, kDeskHeight, 0});
    return desk.Build();
}

Model Trough(float length, Color flowers) {
    ModelBuilder trough;
    trough.Shade({0, 0, 0}, {length, 0.5f});
    trough.Box({0, 0.2f, 0}, {length, 0.4f, 0.5f}, kTerracotta).Bevel(0.06f);
    // Rounded down, so a length of 2 gives 4 shrubs, at x = -0.71, -0.24, 0.24 and 0.71; with
    // their radius of 0.27 the outer ones stay just inside the ends. Below 0.42 the count is 0 and
    // the loop, with its division by the count, is skipped.
    const int count = int(length / 0.42f);
    for (int i = 0; i < count; ++i) {
        const float x = (length - 0.1f) * ((float(i) + 0.5f) / float(count) - 0.5f);
        trough.Sphere({x, 0.48f, 0}, 0.27f, i % 2 ? kLeaf : kLightLeaf);
        trough.Sphere({x + 0.05f, 0.7f, i % 2 ? 0.12f : -0.04f}, 0.075f, Lit(flowers, 0.3f));
    }
    return trough.Build();
}

Model Aquarium() {
    ModelBuilder tank;
    tank.Shade({0, 0, 0}, {2.4f, 0.8f});
    tank.Box({0, 0.2f, 0}, {2.4f, 0.4f, 0.8f}, kDarkWood);
    tank.Box({0, 0.8f, 0}, {2.28f, 0.8f, 0.68f}, Lit(kWater, 0.5f));
    tank.Quad({0, 1.205f, 0}, {2.16f, 0.56f}, Surface::Water(kWater, kSky, 0.5f));
    // A little larger than the water on every side, so that the sand shows around its foot instead
    // of vanishing inside it.
    tank.Box({0, 0.45f, 0}, {2.3f, 0.12f, 0.7f}, kButter);
    // The water is a solid box whose front is at z = 0.34, so the fish and the weeds are centred
    // on that face and bulge out of it.
    for (const auto& [at, color] :
         {std::pair(Vec3(0.6f, 0.92f, 0.34f), kOrange), std::pair(Vec3(-0.05f, 0.72f, 0.34f), kYellow),
          std::pair(Vec3(-0.55f, 0.98f, 0.34f), kPink)}) {
        tank.Ellipsoid(at, {0.16f, 0.1f, 0.04f}, Lit(color));
        tank.Prism(at + Vec3(0.19f, 0, 0), {0.18f, 0.14f, 0.04f}, Lit(color)).Turn(0, 0, 90);
    }
    for (float x : {-0.95f, -0.83f, 0.98f}) tank.Ellipsoid({x, 0.68f, 0.34f}, {0.05f, 0.24f, 0.03f}, Lit(kGreen));
    return tank.Build();
}

Model Festoon(float length) {
    constexpr std::array kBulbs{kYellow, kCoral, kLampLight, kMint, kBlossom};
    constexpr float kHeight = 2.1f;
    ModelBuilder festoon;
    for (float side : kSides) {
        festoon.Cylinder({side * length / 2, kHeight / 2, 0}, 0.06f, kHeight, kWhite);
        festoon.Sphere({side * length / 2, kHeight + 0.05f, 0}, 0.11f, kGold);
    }
    // At least 0.45 apiece: a length of 2 gives 4 spans of 0.5. A length under 0.45 gives none,
    // which leaves two bare posts and never reaches the division in `along`.
    const int spans = int(length / 0.45f);
    // Point `i` of a parabola, with t running from -1 to 1 between the posts: the cord is at 2.1
    // on both posts and sags to 1.65 in the middle.
    const auto along = [&](int i) {
        const float t = 2 * float(i) / float(spans) - 1;
        return Vec3(t * length / 2, kHeight - 0.45f * (1 - t * t), 0);
    };
    for (int i = 0; i < spans; ++i) {
        festoon.Rod(along(i), along(i + 1), 0.015f, kCharcoal).NoShadow();
        const Surface bulb = Surface::Glowing(kBulbs[std::size_t(i) % kBulbs.size()]);
        // Point 0 is skipped and the loop stops before the last point, so no bulb hangs on a post.
        if (i > 0) festoon.Sphere(along(i) - Vec3(0, 0.09f, 0), 0.095f, bulb).NoShadow();
    }
    return festoon.Build();
}

Model Ferry(Color paint) {
    ModelBuilder ferry;
    // The hull runs from y = -0.7 to 0.1, so most of it lies below the level at which the ferry is
    // placed. The deck, at 0.105, just clears its top.
    ferry.Cylinder({0, -0.3f, 0}, 1.68f, 0.8f, paint)
        .Taper(0.92f)
        .Stretch({0.93f, 1, 1})
        .Stretch({2.0f, 1, 1})
        .Bevel(0.08f);
    ferry.Torus({0, 0.12f, 0}, 1.5f, 0.08f, kWhite).Stretch({2.02f, 1, 1});
    ferry.Disc({0, 0.105f, 0}, 1.45f, Surface::Planks(kPaleWood, kWood, 0.3f)).Stretch({2.02f, 1, 1});
    ferry.Box({0, 1.0f, 0}, {2.9f, 1.8f, 1.9f}, kWhite).Bevel(0.18f);
    ferry.Box({0, 1.93f, 0}, {3.2f, 0.16f, 2.15f}, Surface::Stripes(paint, kCream, 0.4f)).Bevel(0.08f);
    for (float x : {-0.85f, 0.0f, 0.85f}) {
        ferry.Torus({x, 1.05f, 0.95f}, 0.24f, 0.05f, kGold).Turn(90, 0, 0);
        ferry.Ellipsoid({x, 1.05f, 0.95f}, {0.23f, 0.23f, 0.04f}, Lit(kSky));
    }
    ferry.Cylinder({0.6f, 2.3f, 0}, 0.3f, 0.65f, kYellow);
    ferry.Cylinder({0.6f, 2.6f, 0}, 0.32f, 0.14f, kCharcoal);
    ferry.Torus({-2.1f, 0.2f, 0}, 0.28f, 0.1f, Surface::Checker(kRed, kWhite, 0.35f));
    // Spans z = -3.2 to -1.2, so its inner end is tucked into the hull and leaves no gap.
    ferry.Box({0, -0.02f, -2.2f}, {1.8f, 0.08f, 2.0f}, Surface::Planks(kPaleWood, kWood, 0.25f));
    return ferry.Build();
}

Model Dinghy(Color sail) {
    ModelBuilder boat;
    boat.Cylinder({0, 0.1f, 0}, 0.42f, 0.4f, kWhite).Taper(1.3f).Stretch({2.2f, 1, 1});
    boat.Disc({0, 0.305f, 0}, 0.46f, kPaleWood).Stretch({2.3f, 1, 1});
    boat.Cylinder({0, 1.2f, 0}, 0.04f, 2.0f, kWood);
    boat.Prism({0, 1.3f, 0.06f}, {1.5f, 1.6f, 0.05f}, Surface::Stripes(sail, kWhite, 0.25f));
    return boat.Build();
}

Model Bollard() {
    ModelBuilder bollard;
    // Centred on y = 0, so half of its 0.9 is sunk and 0.45 shows.
    bollard.Cylinder({0, 0, 0}, 0.15f, 0.9f, kWood);
    bollard.Cylinder({0, 0.46f, 0}, 0.17f, 0.1f, kWhite);
    bollard.Torus({0, 0.2f, 0}, 0.16f, 0.045f, kButter);
    return bollard.Build();
}

}  // namespace content::trattoria
