/*
 * Draws the signs from simple shapes, on a picture about 100 units across with its origin in the
 * middle and y pointing up. Icon stacks its pieces from back to front, each with an offset, a size
 * and a turn in degrees, so the order of a list decides what covers what. Apart from Arrow, the
 * signs with a tag are built on their first call and kept in a static; the other functions build
 * theirs anew each time. Named ties the tags to the signs, and the label styles pass it on to the
 * text.
 */
#include "content/art/widgets/Icons.h"

#include <cmath>
#include <vector>

#include "content/art/widgets/Theme.h"

namespace content::icons {
namespace {

using engine::Color;
using engine::SpritePiece;
using engine::Vec2;
using widgets::kInk;

constexpr Color kWhite = Color::White();
constexpr float kOutline = 5.0f;

// Takes the upper colour first. Where a shape gets both, it is shaded first and outlined after.
Sprite Shaded(const Sprite& shape, std::uint32_t top, std::uint32_t bottom) {
    return shape.Gradient(Color::Hex(top), Color::Hex(bottom));
}

Sprite Outlined(const Sprite& shape) { return shape.Bordered(kOutline, kInk); }

// Wraps the finished sprite as one piece, so that its outline turns along with it. Positive
// degrees go anticlockwise: 90 makes the right-pointing ArrowShape point up, as Upgrade needs.
Sprite Turned(const Sprite& sprite, float degrees) { return Sprite::Icon({{sprite, {0, 0}, {100, 100}, degrees}}); }

Sprite Facet(std::vector<Vec2> corners, std::uint32_t color) {
    return Sprite::Polygon(std::move(corners), 0.5f, Color::Hex(color));
}

// Mirrored about y = 0 with its tip at (37, 0), so 0 degrees means right for everything built on
// it.
Sprite ArrowShape() {
    return Sprite::Polygon({{-35, 11}, {0, 11}, {0, 33}, {37, 0}, {0, -33}, {0, -11}, {-35, -11}}, 6);
}

}  // namespace

Sprite Cash() {
    // Two notes, the rear one first and lower, so that it shows beneath the front one. All pieces
    // share the tilt of 10 except the disc, which looks the same at any angle.
    static const Sprite icon = Sprite::Icon({
        {Outlined(Sprite::Box(12, Color::Hex(0x2a9d45))), {1, -7}, {96, 64}, 10},
        {Outlined(Shaded(Sprite::Box(12), 0x86f06a, 0x45c94a)), {-1, 6}, {96, 64}, 10},
        {Sprite::Box(5, Color::Clear()).Bordered(3, Color::Hex(0xd4ffbc)), {-1, 6}, {76, 44}, 10},
        {Sprite::Round(Color::Hex(0x27a03f)), {-1, 6}, {40, 40}},
        {Sprite::Letter('$'), {-1, 6}, {36, 36}, 10},
    });
    return icon;
}

Sprite Gem() {
    // The facets share corner points, so moving one corner means moving it in each facet that uses
    // it. No facet covers the lower right, where the deeper blue of the base polygon stays visible
    // as the shaded side.
    static const Sprite icon = Sprite::Icon({
        {Outlined(Sprite::Polygon({{-24, 34}, {24, 34}, {43, 10}, {0, -39}, {-43, 10}}, 3, Color::Hex(0x2a9cf0)))},
        {Facet({{-24, 35}, {24, 35}, {44, 10}, {-44, 10}}, 0x62d8ff)},
        {Facet({{-44, 10}, {-18, 10}, {0, -39}}, 0x3fbcfb)},
        {Shaded(Facet({{-18, 10}, {18, 10}, {0, -39}}, 0), 0xb4f2ff, 0x55d0ff)},
        {Facet({{0, 35}, {18, 10}, {-18, 10}}, 0xdcfaff)},
        {Facet({{-24, 35}, {0, 35}, {-18, 10}}, 0x9cebff)},
        {Sprite::Star(4, 15, 2), {-24, 22}, {30, 30}},
    });
    return icon;
}

Sprite Coin() {
    // The inner disc runs from dark to light while the rim runs from light to dark, which makes
    // the middle look sunken.
    static const Sprite icon = Sprite::Icon({
        {Outlined(Shaded(Sprite::Round(), 0xfff08a, 0xffb120)), {0, 0}, {92, 92}},
        {Shaded(Sprite::Round(), 0xe8901a, 0xffc23a), {0, 0}, {62, 62}},
        {Shaded(Sprite::Star(5, 29, 7), 0xfffbd0, 0xffe873), {0, -1}, {50, 50}},
    });
    return icon;
}

Sprite Ticket() {
    // The corners run clockwise from the upper left. The ends lie at 40 and the notches reach in
    // to 29, so each is 11 deep. The tilt of 18 comes later, in the pieces, which must all share
    // it.
    static const Sprite paper = Sprite::Polygon({{-40, 24},
                                                 {40, 24},
                                                 {40, 12},
                                                 {32, 8},
                                                 {29, 0},
                                                 {32, -8},
                                                 {40, -12},
                                                 {40, -24},
                                                 {-40, -24},
                                                 {-40, -12},
                                                 {-32, -8},
                                                 {-29, 0},
                                                 {-32, 8},
                                                 {-40, 12}},
                                                4);
    static const Sprite icon = Sprite::Icon({
        {Outlined(Shaded(paper, 0xff9cc4, 0xf5408a)), {0, 0}, {100, 100}, 18},
        {Sprite::Box(6, Color::Clear()).Bordered(3, Color::Hex(0xffdfec)), {0, 0}, {54, 44}, 18},
        {Sprite::Star(5, 29, 7, widgets::kHighlight), {0, -1}, {36, 36}, 18},
    });
    return icon;
}

Sprite Star() {
    static const Sprite icon = Sprite::Icon({
        {Outlined(Shaded(Sprite::Star(5, 31, 7), 0xffdf45, 0xff9f1e)), {0, -3}},
        {Shaded(Sprite::Star(5, 31, 7), 0xfff6a8, 0xffc62e), {0, -1}, {76, 76}},
    });
    return icon;
}

Sprite Ad() {
    // The triangle has the corners of Play(), drawn at half size.
    static const Sprite icon = Sprite::Icon({
        {Outlined(Shaded(Sprite::Box(20), 0xffffff, 0xe4e0f8)), {0, 0}, {94, 76}},
        {Shaded(Sprite::Polygon({{-22, 32}, {34, 0}, {-22, -32}}, 10), 0xff6f7d, 0xe8304f), {1, 0}, {50, 50}},
    });
    return icon;
}

Sprite Lock() {
    // The ink ring is 10 larger than the pale one each way, which leaves a rim of 5 around the
    // shackle, as wide as kOutline. The body comes after both and hides their lower part; the
    // keyhole goes on last.
    static const Sprite icon = Sprite::Icon({
        {Sprite::Ring(20, kInk), {0, 14}, {62, 70}},
        {Sprite::Ring(10, Color::Hex(0xdfe2f5)), {0, 14}, {52, 60}},
        {Outlined(Shaded(Sprite::Box(16), 0xffe262, 0xffa826)), {0, -17}, {80, 62}},
        {Sprite::Round(kInk), {0, -12}, {18, 18}},
        {Sprite::Round(kInk), {0, -21}, {8, 22}},
    });
    return icon;
}

Sprite Clock() {
    // One bent stroke draws both hands: from twelve o'clock to the centre, then on to about four.
    static const Sprite icon = Sprite::Icon({
        {Outlined(Shaded(Sprite::Round(), 0x74d2ff, 0x3a90f0)), {0, 0}, {92, 92}},
        {Sprite::Round(), {0, 0}, {64, 64}},
        {Sprite::Strokes({{{0, 20}, {0, 0}, {14, -9}}}, 8, kInk)},
    });
    return icon;
}

Sprite Tick() {
    static const Sprite icon =
        Outlined(Shaded(Sprite::Strokes({{{-31, -1}, {-10, -23}, {32, 24}}}, 24), 0xa4f76e, 0x35c23f));
    return icon;
}

Sprite Cross() {
    // Both strokes form one shape before it is outlined, so no ink line runs across the middle
    // where they meet.
    static const Sprite icon = Outlined(Sprite::Strokes({{{-27, -27}, {27, 27}}, {{-27, 27}, {27, -27}}}, 26));
    return icon;
}

Sprite Plus() {
    static const Sprite icon = Outlined(Sprite::Strokes({{{-31, 0}, {31, 0}}, {{0, -31}, {0, 31}}}, 26));
    return icon;
}

Sprite Upgrade() {
    static const Sprite icon = Turned(Outlined(Shaded(ArrowShape(), 0x9cf56a, 0x3fc63f)), 90);
    return icon;
}

Sprite Arrow(float degrees) { return Turned(Outlined(ArrowShape()), degrees); }

Sprite Chevron(float degrees) {
    return Turned(Outlined(Sprite::Strokes({{{-13, 30}, {17, 0}, {-13, -30}}}, 24)), degrees);
}

Sprite Play() { return Outlined(Sprite::Polygon({{-22, 32}, {34, 0}, {-22, -32}}, 10)); }

// Each tooth adds four corners, from radius 30 up to 41 and back. With 8 teeth the middles are 45
// degrees apart, so the second tooth has corners at 35, 39, 51 and 55. A tooth spans 20 degrees,
// which must stay below 360 / kTeeth, or the angles would step back and the outline cross itself.
Sprite Gear() {
    constexpr int kTeeth = 8;
    std::vector<Vec2> corners;
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        // Each corner as degrees from the tooth's middle, and radius.
        for (const Vec2& corner : {Vec2(-10, 30), Vec2(-6, 41), Vec2(6, 41), Vec2(10, 30)}) {
            const float angle = glm::radians(360.0f * static_cast<float>(tooth) / kTeeth + corner.x);
            corners.push_back(Vec2(std::cos(angle), std::sin(angle)) * corner.y);
        }
    }
    return Sprite::Icon({
        {Outlined(Shaded(Sprite::Polygon(corners, 4), 0xffffff, 0xd3d6f0))},
        {Outlined(Sprite::Round(Color::Hex(0x8088bd))), {0, 0}, {36, 36}},
    });
}

Sprite Hand() { return Emoji("👆"); }

Sprite Alert() {
    return Sprite::Icon({
        {Shaded(Sprite::Round(), 0xff7070, 0xe8284a).Bordered(9, kWhite).Shadowed(kInk.WithAlpha(0.45f), 5, 5)},
        {Sprite::Letter('!'), {0, 0}, {70, 70}},
    });
}

Sprite Rays() {
    // It reaches into the margin of its picture, where the gradient ends.
    const Sprite beam = Sprite::Polygon({{0, -62}, {17, 62}, {-17, 62}}, 0).Gradient(Color::Clear(), kWhite);
    std::vector<SpritePiece> pieces{{Sprite::Round(kWhite.WithAlpha(0.8f)).Soft(22), {0, 0}, {44, 44}}};
    // Twelve beams, from 0 to 330 degrees.
    for (float degrees = 0; degrees < 360; degrees += 30) {
        const float angle = glm::radians(degrees);
        // Turning "up" anticlockwise gives (-sin, cos), so each beam is moved along the direction
        // it points in: at 90 degrees its middle lies at (-26, 0). At a size of 42 the narrow end,
        // 62 below the beam's middle, comes to 62 * 0.42 = 26, which puts it right at the centre
        // of the glow.
        pieces.push_back({beam, Vec2(-std::sin(angle), std::cos(angle)) * 26.0f, {42, 42}, degrees});
    }
    return Sprite::Icon(std::move(pieces));
}

Sprite Emoji(std::string_view emoji) { return Sprite::Emoji(emoji).Bordered(4, kInk); }

Sprite Named(std::string_view name) {
    // Filled on the first call, which builds every tagged sign. The match is exact, and the tag
    // may differ from the function's name, as "up" does for Upgrade. A new tag needs an entry
    // here.
    static const std::pair<std::string_view, Sprite> tags[] = {
        {"cash", Cash()}, {"gem", Gem()},    {"coin", Coin()},   {"ticket", Ticket()}, {"star", Star()},
        {"ad", Ad()},     {"lock", Lock()},  {"clock", Clock()}, {"tick", Tick()},     {"cross", Cross()},
        {"plus", Plus()}, {"up", Upgrade()}, {"arrow", Arrow()},
    };
    for (const auto& [tag, sprite] : tags) {
        if (tag == name) return sprite;
    }
    return {};
}

}  // namespace content::icons
