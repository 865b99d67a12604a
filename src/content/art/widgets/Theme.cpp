/*
 * Turns a tone into four shades and paints the interface's surfaces with them. Most faces are
 * stacks of rounded boxes listed from the bottom layer up, each with its insets (left, top, right,
 * bottom). A lip or a rim is the part of a lower layer that the one above leaves uncovered.
 */
#include "content/art/widgets/Theme.h"

namespace content::widgets {
namespace {

using engine::Insets;

constexpr Color kWhite = Color::White();

constexpr Shades Hex(std::uint32_t pale, std::uint32_t light, std::uint32_t main, std::uint32_t dark) {
    return {Color::Hex(pale), Color::Hex(light), Color::Hex(main), Color::Hex(dark)};
}

}  // namespace

Shades ShadesOf(Tone tone) {
    switch (tone) {
        case Tone::Green: return Hex(0xdcf8cd, 0x8cec5a, 0x3fc63f, 0x22913c);
        case Tone::Blue: return Hex(0xd5efff, 0x74d2ff, 0x3aa0f0, 0x2a68c8);
        case Tone::Yellow: return Hex(0xfff2b8, 0xffe262, 0xffb92e, 0xd9821a);
        case Tone::Orange: return Hex(0xffe3c2, 0xffbe52, 0xff8a2e, 0xcc561f);
        case Tone::Red: return Hex(0xffd9d9, 0xff8480, 0xf0445a, 0xb02549);
        case Tone::Pink: return Hex(0xffdfec, 0xff9cc4, 0xff5d9b, 0xc43678);
        case Tone::Purple: return Hex(0xe9defe, 0xbd97ff, 0x8c62e8, 0x5f3db8);
        case Tone::Grey: return Hex(0xe9e7f1, 0xcbc9dc, 0xa5a2bf, 0x767296);
        case Tone::White: break;
    }
    // White leaves the switch and ends here, as would a value outside the enum. With no default
    // label, a compiler can warn of a tone that lacks a case.
    return Hex(0xffffff, 0xffffff, 0xf1ebfa, 0xcdbfdc);
}

// Keep the radius above 10, since the inner layers take 5 and 10 off it: 38 gives 33 and 28. The
// shine starts 9 from the top and its cover 15, so a rim of 6 stays bright; the cover also ends 3
// lower, which hides the shine's other end.
Sprite ButtonFace(Tone tone, float cornerRadius) {
    const Shades shades = ShadesOf(tone);
    constexpr float kEdge = 5.0f;
    const Sprite face = Sprite::Box(cornerRadius - kEdge).Gradient(shades.light, shades.main);
    const Sprite shine = Sprite::Box(cornerRadius - 10.0f).Gradient(kWhite.WithAlpha(0.55f), kWhite.WithAlpha(0.0f));
    return Sprite::Stack({
        {Sprite::Box(cornerRadius, shades.dark).Bordered(kEdge, kInk).Shadowed(kInk.WithAlpha(0.25f), 6.0f, 7.0f)},
        {face, {kEdge, kEdge, kEdge, kEdge + kLip}},
        {shine, {10.0f, 9.0f, 10.0f, kLip + 12.0f}},
        // Covers the shine but for a bright rim along the top.
        {Sprite::Box(cornerRadius - 10.0f).Gradient(shades.light, shades.main), {10.0f, 15.0f, 10.0f, kLip + 9.0f}},
    });
}

Sprite SideFace(Tone tone) {
    const Shades shades = ShadesOf(tone);
    return Sprite::Stack({
        {Sprite::Box(38.0f, kInk.WithAlpha(0.85f)).Shadowed(kInk.WithAlpha(0.25f), 8.0f, 5.0f), {0, 10.0f, 0, 0}},
        {Sprite::Box(36.0f).Gradient(shades.light, shades.main).Bordered(7.0f, kWhite), {0, 0, 0, 10.0f}},
    });
}

Sprite PanelFace() {
    return Sprite::Stack({
        {Sprite::Box(72.0f, Color::Hex(0xe3bf9b)).Bordered(7.0f, kInk).Shadowed(kInk.WithAlpha(0.4f), 22.0f, 18.0f)},
        {Sprite::Box(65.0f).Gradient(Color::Hex(0xfffaf0), Color::Hex(0xffeed6)).Bordered(7.0f, kWhite),
         {7.0f, 7.0f, 7.0f, 27.0f}},
    });
}

Sprite CardFace(Tone tone, bool strong) {
    const Shades shades = ShadesOf(tone);
    // White is tested first, so its edge is tan whether strong or not; its own shades would barely
    // show on paper.
    const Color edge = tone == Tone::White ? Color::Hex(0xdfc3a5) : strong ? shades.dark : shades.main;
    const Sprite face = strong ? Sprite::Box(32.0f).Gradient(shades.light, shades.main)
                               : Sprite::Box(32.0f).Gradient(shades.pale.Lighter(0.6f), shades.pale);
    return Sprite::Stack({
        {Sprite::Box(36.0f, edge)},
        {face.Bordered(4.0f, (strong ? shades.light : shades.pale).Lighter(0.6f)), {4.0f, 4.0f, 4.0f, 13.0f}},
    });
}

// The darker box shows 7 along the top, like a shadow cast inwards, where a card shows its edge at
// the bottom.
Sprite WellFace() {
    return Sprite::Stack({
        {Sprite::Box(40.0f, Color::Hex(0xe4c7a6))},
        {Sprite::Box(38.0f, Color::Hex(0xf5dfc3)), {0, 7.0f, 0, 0}},
    });
}

// Solid, so that nothing of the world reads through a counter.
Sprite PillFace() { return Sprite::Round(kInk); }

Sprite BarFace(Tone tone) {
    const Shades shades = ShadesOf(tone);
    return Sprite::Stack({
        {Sprite::Round().Gradient(shades.light.Lighter(0.5f), shades.main)},
        {Sprite::Round().Gradient(shades.light, shades.main), Insets{2.0f, 5.0f, 2.0f, 0}},
    });
}

}  // namespace content::widgets
