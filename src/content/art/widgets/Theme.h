#pragma once

#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"

/// The colours and surfaces of the interface. Widgets wear them, and panels swap them to show a change of state:
/// `buy.Face().sprite = ButtonFace(Tone::Grey)`.
namespace content::widgets {

using engine::Color;
using engine::Sprite;

/// Outlines and dark pills.
inline constexpr Color kInk = Color::Hex(0x32285a);
/// Text on paper, and what matters less there.
inline constexpr Color kProse = Color::Hex(0x57427f);
inline constexpr Color kSoftInk = Color::Hex(0x9a8bb3);
inline constexpr Color kPaper = Color::Hex(0xfff6e6);
inline constexpr Color kHighlight = Color::Hex(0xffe14d);
inline constexpr Color kGain = Color::Hex(0x8dfa6b);
inline constexpr Color kLoss = Color::Hex(0xff7080);

/// By convention: green buys and confirms, blue watches an ad, purple costs gems, red refuses, grey is out of reach.
enum class Tone { Green, Blue, Yellow, Orange, Red, Pink, Purple, Grey, White };

/// A tone from its lit top to the shade of its lip.
struct Shades {
    Color pale;
    Color light;
    Color main;
    Color dark;
};
Shades ShadesOf(Tone tone);

/// How much of a button's height is its lip; content is centred on the rest.
inline constexpr float kLip = 14.0f;

/// Chunky and glossy, with a lip.
Sprite ButtonFace(Tone tone, float cornerRadius = 38.0f);
/// The white-rimmed square of the buttons at the screen's sides.
Sprite SideFace(Tone tone);
/// The sheet of a popup.
Sprite PanelFace();
/// A raised tile in a pale tone; `strong` gives the full tone, for what is chosen or special.
Sprite CardFace(Tone tone = Tone::White, bool strong = false);
/// A sunken area of a sheet, behind lists and groups of tiles.
Sprite WellFace();
/// The dark translucent pill behind counters and bars.
Sprite PillFace();
/// The glossy part of a bar.
Sprite BarFace(Tone tone);

}  // namespace content::widgets
