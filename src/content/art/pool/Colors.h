#pragma once

#include "content/art/Modelling.h"

/// What the resort is made of, beyond the game's palette.
namespace content::resort {

inline constexpr Color kSand = Color::Hex(0xffe9b4);
inline constexpr Color kAqua = Color::Hex(0xa5ecec);
inline constexpr Color kStraw = Color::Hex(0xf5c765);
inline constexpr Color kBamboo = Color::Hex(0xdba85c);
inline constexpr Color kStone = Color::Hex(0xc4bdd8);
inline constexpr Color kMud = Color::Hex(0x96603c);
inline constexpr Color kTowel = Color::Hex(0xff7fa8);
inline constexpr Color kEmber = Color::Hex(0xff7a30);

inline constexpr Surface kDecking = Surface::Planks(Color::Hex(0xf2c58c), Color::Hex(0xdba468), 0.45f);
inline constexpr Surface kCedar = Surface::Planks(Color::Hex(0xe3a066), Color::Hex(0xc27d48), 0.24f);
inline constexpr Surface kThatch = Surface::Stripes(kStraw, kStraw.Mixed(palette::kWood, 0.3f), 0.11f);
inline constexpr Surface kClearWater = Surface::Water(palette::kWater, kAqua, 0.5f);

/// Upright faces get little sun, so they shine a little to keep their colour.
constexpr Surface Bright(Surface surface) {
    surface.glow = 0.35f;
    return surface;
}

}  // namespace content::resort
