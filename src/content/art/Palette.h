/*
 * Names the colours that modelling code shares, as compile-time constants that can be built into
 * other constants. The basic ones come first, then those named after a material or a use, and last
 * skin and hair. kHues pairs some of the basic ones for rooms, and Cycling picks from such an
 * array by a running number. Changing a value here recolours everything that uses its name,
 * including the room hues.
 */
#pragma once

#include <array>

#include "engine/render/Color.h"

/// The colours of the world. Scenes that draw from these look like one game.
namespace content::palette {

using engine::Color;

// From light to dark. Even the darkest is no pure black: kInk is 42, 33, 64, a deep violet.
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kCream = Color::Hex(0xfff6e6);
inline constexpr Color kSilver = Color::Hex(0xd5d9ea);
inline constexpr Color kSlate = Color::Hex(0x6b7394);
inline constexpr Color kCharcoal = Color::Hex(0x3d3a56);
inline constexpr Color kInk = Color::Hex(0x2a2140);

inline constexpr Color kRed = Color::Hex(0xee3f4f);
inline constexpr Color kWine = Color::Hex(0xa82a52);
inline constexpr Color kCoral = Color::Hex(0xff7f5e);
inline constexpr Color kOrange = Color::Hex(0xff9f2e);
inline constexpr Color kYellow = Color::Hex(0xffd84a);
inline constexpr Color kLime = Color::Hex(0x9bdc4a);
inline constexpr Color kGreen = Color::Hex(0x2fc495);
inline constexpr Color kTeal = Color::Hex(0x1fb5c0);
inline constexpr Color kBlue = Color::Hex(0x3aa0f0);
inline constexpr Color kRoyal = Color::Hex(0x3f63d8);
inline constexpr Color kNavy = Color::Hex(0x2e3a78);
inline constexpr Color kPurple = Color::Hex(0x8c62e8);
inline constexpr Color kPink = Color::Hex(0xff5d8f);

// Pale partners for the strong colours above: all but kPeach are the wall half of a pair in kHues.
inline constexpr Color kRose = Color::Hex(0xffb3c1);
inline constexpr Color kSky = Color::Hex(0x9fdcf0);
inline constexpr Color kLilac = Color::Hex(0xc9b6f7);
inline constexpr Color kButter = Color::Hex(0xffe08a);
inline constexpr Color kMint = Color::Hex(0xa6e6c0);
inline constexpr Color kPeach = Color::Hex(0xffc9a3);

inline constexpr Color kGold = Color::Hex(0xffc94d);
inline constexpr Color kBrass = Color::Hex(0xf0a92e);
inline constexpr Color kPaleWood = Color::Hex(0xecbf87);
inline constexpr Color kWood = Color::Hex(0xc98650);
inline constexpr Color kDarkWood = Color::Hex(0x8f5637);
inline constexpr Color kTerracotta = Color::Hex(0xe58a5e);
inline constexpr Color kSoil = Color::Hex(0x7a4e3a);
inline constexpr Color kLampLight = Color::Hex(0xfff0b0);

inline constexpr Color kFloorLight = Color::Hex(0xfff1dc);
inline constexpr Color kFloorDark = Color::Hex(0xf9dfc0);
inline constexpr Color kCarpet = Color::Hex(0xe8505b);
inline constexpr Color kPavement = Color::Hex(0xe6e1f0);
inline constexpr Color kGrout = Color::Hex(0xcbc4de);
inline constexpr Color kGrass = Color::Hex(0x8fd86a);
inline constexpr Color kLeaf = Color::Hex(0x4fbf5f);
inline constexpr Color kDarkLeaf = Color::Hex(0x2f9e5e);
inline constexpr Color kLightLeaf = Color::Hex(0x7fdc6e);
inline constexpr Color kBlossom = Color::Hex(0xffa6cf);
inline constexpr Color kWater = Color::Hex(0x3fc3ee);

inline constexpr Color kCash = Color::Hex(0x4fd14f);
inline constexpr Color kGem = Color::Hex(0x4fd2ff);

/// One hue for a room: pale on its walls, strong on its bed and furniture.
struct Hue {
    Color pale;
    Color strong;
};
// The order matters to whoever picks by number: moving a pair gives a different hue to the same
// index. The extra braces belong to the array inside std::array.
inline constexpr std::array<Hue, 5> kHues{
    {{kRose, kPink}, {kSky, kBlue}, {kLilac, kPurple}, {kButter, kOrange}, {kMint, kGreen}}};

/// The index-th of a set of colours, starting again past its end: for a row of things whose count the plan sets.
template <class T, std::size_t N>
constexpr const T& Cycling(const std::array<T, N>& colors, std::size_t index) {
    // With the five hues, index 7 gives 7 % 5 = 2, the lilac pair. The array must not be empty,
    // and since a reference into it is returned, it must outlive the result. A negative int turns
    // into a huge index: on a 64-bit build -1 gives entry 0, not entry 4.
    return colors[index % N];
}

inline constexpr Color kSkinPale = Color::Hex(0xffe2cc);
inline constexpr Color kSkinFair = Color::Hex(0xffd0ab);
inline constexpr Color kSkinTan = Color::Hex(0xefb383);
inline constexpr Color kSkinBrown = Color::Hex(0xcb8a5a);
inline constexpr Color kSkinDeep = Color::Hex(0xa56a44);

// The green part of a look's hair colour also feeds Tempo in CharacterRig.cpp, so a new tint here
// changes the animation speed of those who wear it.
inline constexpr Color kHairBlack = Color::Hex(0x40375c);
inline constexpr Color kHairBrown = Color::Hex(0x74452c);
inline constexpr Color kHairChestnut = Color::Hex(0xa5623a);
inline constexpr Color kHairGinger = Color::Hex(0xf0742f);
inline constexpr Color kHairBlond = Color::Hex(0xffcf56);
inline constexpr Color kHairSilver = Color::Hex(0xdedcec);

}  // namespace content::palette
