/*
 * Models the markings, tools and materials of a building site, and a whole guest room that is not
 * yet finished. UnfinishedRoom puts Outline, Ladder, PaintTins and Crates together with a floor
 * and wrapped furniture, so a change to one of those shows there too. The smaller props depend on
 * nothing but their arguments. Outline and Barrier fit their stripes to the length given, so that
 * a pattern always ends evenly.
 */
#include "content/art/hotel/Worksite.h"

#include <algorithm>

#include "content/art/hotel/RoomLayout.h"
#include "content/art/scenery/Building.h"

namespace content::worksite {
using namespace palette;

Model Outline(Vec2 size, Color color) {
    constexpr float kHeight = 0.04f;
    constexpr float kStroke = 0.08f;
    ModelBuilder outline;
    for (int axis = 0; axis < 2; ++axis) {
        // Two dashes at the least, which also keeps the division below from meeting zero on a
        // short side. A side of 3.74 gets int(5.34) = 5 dashes with a pitch of 0.748.
        const int dashes = std::max(2, int(size[axis] / 0.7f));
        const float pitch = size[axis] / float(dashes);
        for (int i = 0; i < dashes; ++i) {
            for (float side : kSides) {
                // Starts at a corner of the rectangle; the coordinate along `axis` is then
                // replaced, and the other one keeps the dash on its edge. Axis 1 of a Vec2 is z in
                // the model.
                Vec2 middle = size * side / 2.0f;
                Vec2 dash{kStroke};
                middle[axis] = (float(i) + 0.5f) * pitch - size[axis] / 2;
                // The remaining 38 percent of the pitch is the gap, half of it at either end, so
                // the corners stay open.
                dash[axis] = pitch * 0.62f;
                outline.Quad({middle.x, kHeight, middle.y}, dash, color);
            }
        }
    }
    return outline.Build();
}

Model Barrier(float length) {
    ModelBuilder barrier;
    // Setting the lowest bit makes the count odd, so both ends are orange, and never zero. A
    // length of 2 gives int(6.67) = 6, which becomes 7.
    const int stripes = int(length / 0.3f) | 1;
    const float pitch = length / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        barrier.Box({(float(i) + 0.5f) * pitch - length / 2, 0.58f, 0}, {pitch, 0.22f, 0.12f}, i % 2 ? kWhite : kOrange)
            .Bevel(0);
    }
    for (float side : kSides) {
        // The feet stand 0.2 in from the ends, so a barrier has to be longer than 0.4 to keep them
        // apart.
        const float x = side * (length / 2 - 0.2f);
        barrier.Box({x, 0.36f, 0}, {0.1f, 0.72f, 0.16f}, kWhite);
        barrier.Box({x, 0.05f, 0}, {0.16f, 0.1f, 0.45f}, kSlate);
        barrier.Sphere({x, 0.79f, 0}, 0.09f, Surface::Glowing(kYellow));
    }
    return barrier.Build();
}

Model TrafficCone() {
    ModelBuilder cone;
    cone.Box({0, 0.04f, 0}, {0.4f, 0.07f, 0.4f}, kCoral);
    cone.Cylinder({0, 0.3f, 0}, 0.16f, 0.5f, kCoral).Taper(0.25f);
    // The band follows the cone about 0.01 outside it: at the band's foot the cone's radius is
    // 0.108 against 0.118, and at its top 0.082 against 0.092.
    cone.Cylinder({0, 0.32f, 0}, 0.118f, 0.11f, kWhite).Taper(0.78f).Bevel(0);
    return cone.Build();
}

Model Crates() {
    ModelBuilder crates;
    // `base` is the middle of the crate's underside, and a crate is 0.8 of its side in height. The
    // cream strap shares the crate's centre and yaw and is slightly taller and deeper, so it shows
    // all round.
    const auto add = [&](Vec3 base, float side, float yaw) {
        crates.Box(base + Vec3(0, side * 0.4f, 0), {side, side * 0.8f, side}, kPaleWood).Turn(0, yaw, 0);
        crates.Box(base + Vec3(0, side * 0.4f, 0), {side * 0.2f, side * 0.82f, side * 1.02f}, kCream)
            .Bevel(0.02f)
            .Turn(0, yaw, 0);
    };
    crates.Shade({0, 0, 0}, {1.2f, 0.65f});
    add({-0.3f, 0, 0}, 0.65f, 6);
    add({0.36f, 0, 0.05f}, 0.55f, -12);
    // Rests on the first crate, whose height is 0.65 * 0.8 = 0.52; the two numbers must change
    // together.
    add({-0.22f, 0.52f, 0}, 0.46f, 28);
    return crates.Build();
}

Model PaintTins(Color paint) {
    ModelBuilder tins;
    tins.Disc({0.12f, 0.045f, 0.32f}, 0.24f, paint);
    for (Vec3 place : {Vec3(-0.2f, 0.15f, 0.1f), Vec3(0.17f, 0.15f, -0.08f)}) {
        tins.Cylinder(place, 0.16f, 0.3f, kSilver);
        // The tin ends at 0.3, and the paint lies 0.005 above that, leaving a silver rim of 0.03.
        tins.Disc(place + Vec3(0, 0.155f, 0), 0.13f, paint);
    }
    tins.Rod({0.17f, 0.25f, -0.08f}, {0.3f, 0.58f, -0.1f}, 0.025f, kWood);
    return tins.Build();
}

Model Ladder() {
    ModelBuilder ladder;
    for (float side : kSides) {
        for (float lean : kSides) ladder.Rod({side * 0.26f, 0, lean * 0.35f}, {side * 0.2f, 1.15f, 0}, 0.035f, kYellow);
    }
    // `up` is the share of the way to the top, and each tread follows the slant of the front legs:
    // at 0.5 it is at height 0.575 and z = 0.175.
    for (float up : {0.25f, 0.5f, 0.75f})
        ladder.Box({0, 1.15f * up, 0.35f * (1 - up)}, {0.48f, 0.05f, 0.1f}, kWhite).Bevel(0.02f);
    ladder.Box({0, 1.16f, 0}, {0.52f, 0.06f, 0.22f}, kOrange).Bevel(0.03f);
    return ladder.Build();
}

Model Bricks() {
    ModelBuilder stack;
    stack.Shade({0, 0, 0}, {1.2f, 0.8f});
    stack.Box({0, 0.06f, 0}, {1.25f, 0.12f, 0.85f}, kPaleWood);
    stack.Box({0, 0.32f, 0}, {1.1f, 0.4f, 0.7f}, Surface::Planks(kTerracotta, kPeach, 0.18f));
    stack.Box({-0.25f, 0.61f, 0}, {0.55f, 0.18f, 0.7f}, Surface::Planks(kTerracotta, kPeach, 0.18f));
    return stack.Build();
}

Model Timber() {
    ModelBuilder stack;
    stack.Shade({0, 0, 0}, {1.9f, 0.7f});
    for (float z : {-0.26f, 0.0f, 0.26f}) stack.Box({z * 0.4f, 0.1f, z}, {1.9f, 0.18f, 0.22f}, kWood);
    // The upper beams lie over the joints of the lower three, whose tops are at 0.19, just where
    // these begin.
    for (float side : kSides) stack.Box({0, 0.28f, side * 0.13f}, {1.8f, 0.18f, 0.22f}, kPaleWood).Turn(0, side * 3, 0);
    return stack.Build();
}

Model Digger() {
    ModelBuilder digger;
    digger.Shade({0, 0, 0}, {1.6f, 1.3f});
    for (float side : kSides) digger.Box({0, 0.2f, side * 0.48f}, {1.6f, 0.4f, 0.32f}, kCharcoal).Bevel(0.16f);
    digger.Box({0, 0.62f, 0}, {1.4f, 0.5f, 1.05f}, kYellow).Bevel(0.12f);
    digger.Box({-0.15f, 1.12f, 0}, {0.75f, 0.55f, 0.85f}, kSky).Bevel(0.08f);
    digger.Box({-0.15f, 1.43f, 0}, {0.9f, 0.1f, 0.98f}, kYellow);
    // The arm's two parts meet at (1.25, 1.6, 0), so the elbow has to be moved in both calls.
    // Unlike the hotel's vehicles, the digger faces +x.
    digger.Capsule({0.5f, 0.8f, 0}, {1.25f, 1.6f, 0}, 0.12f, kOrange);
    digger.Capsule({1.25f, 1.6f, 0}, {1.8f, 0.7f, 0}, 0.1f, kOrange);
    digger.Box({1.72f, 0.5f, 0}, {0.36f, 0.42f, 0.55f}, kSlate).Taper(1.3f).Turn(0, 0, 25);
    digger.Dome({1.9f, 0, 0}, {0.75f, 0.35f, 0.65f}, kPaleWood);
    return digger.Build();
}

Model UnfinishedRoom(Hue hue, float side) {
    const Color paint = hue.strong.Lighter(0.25f);
    using room::OnSide;
    ModelBuilder bare;
    bare.Add(building::Floor(room::kSize, Surface::Planks(Color::Hex(0xeee4de), Color::Hex(0xd9cbc8), 0.55f)));
    bare.Add(Outline(room::kInside - 0.5f, hue.strong));
    bare.Shade({0, 0, -1.45f}, {1.5f, 1.2f});
    bare.Box({0, 0.22f, -1.45f}, {1.65f, 0.44f, 1.3f}, hue.pale.Lighter(0.45f)).Bevel(0.15f).Taper(0.88f);
    bare.Box({0, 0.5f, -1.9f}, {1.5f, 0.7f, 0.36f}, hue.pale.Lighter(0.45f)).Bevel(0.16f).Taper(0.9f);
    // The ribbon is 0.02 larger than the wrapping and has the same taper, which keeps it just
    // outside the paper all the way up.
    bare.Box({0, 0.225f, -1.35f}, {1.67f, 0.46f, 0.14f}, hue.strong).Taper(0.88f);
    bare.Box({0, 0.225f, -1.4f}, {0.14f, 0.46f, 1.24f}, hue.strong).Taper(0.88f);
    for (float loop : kSides)
        bare.Torus({loop * 0.16f, 0.52f, -1.35f}, 0.12f, 0.045f, hue.strong).Turn(0, 0, loop * 25);
    // A first few strokes of the colour that the room will have.
    for (float stroke : {0.0f, 1.0f, 2.0f}) {
        const float height = 0.95f - 0.2f * stroke;
        // The strokes share a foot at 0.2 and differ at the top: 1.15, 0.95 and 0.75, all below
        // the back wall's 1.3. They are centred on the wall's inner face, so half their thickness
        // shows.
        bare.Box({side * (1.75f - 0.4f * stroke), 0.2f + height / 2, -room::kInside.y / 2}, {0.42f, height, 0.03f},
                 paint)
            .Bevel(0);
    }
    // OnSide mirrors a place but not a direction, so the yaw is multiplied by `side` as well. The
    // wrapped bed lies on the room's middle line and needs neither.
    bare.Add(Ladder(), OnSide({1.55f, 0, -1.65f}, side), side * -15);
    bare.Add(PaintTins(paint), OnSide({1.6f, 0, -0.7f}, side));
    bare.Add(Crates(), OnSide({-1.5f, 0, -1.75f}, side), 0, 0.8f);
    bare.Capsule(OnSide({1.25f, 0.15f, 0.2f}, side), OnSide({1.6f, 0.15f, 1.2f}, side), 0.15f, hue.pale);
    return bare.Build();
}

}  // namespace content::worksite
