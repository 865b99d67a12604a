/*
 * Holds the table of chapters, each with its name, colours and trees, and finds the one that a
 * level belongs to. Order in the table is order of play.
 */
#include "content/art/drone/Chapters.h"

#include <algorithm>

namespace content::lagoon {
namespace {

using garden::TreeStyle;
using widgets::Tone;

// No sea is red or bright green, which are the colours of the board's own signs.
constexpr std::array<Chapter, kChapterCount> kChapters{{
    {"Sunny Lagoon", "🌴", Tone::Blue, Color::Hex(0x35b8ea), palette::kGrass, TreeStyle::Palm},
    {"Blossom Bay", "🌸", Tone::Pink, Color::Hex(0x6aa6f2), Color::Hex(0xb4e88a), TreeStyle::Blossom},
    {"Turtle Reef", "🐢", Tone::Green, Color::Hex(0x1fb3c2), Color::Hex(0x7fdc6e), TreeStyle::Palm},
    {"Lilac Lake", "🦢", Tone::Purple, Color::Hex(0x9286ee), Color::Hex(0xa6e6c0), TreeStyle::Round},
    {"Orchard Isles", "🍎", Tone::Orange, Color::Hex(0x3d9be6), Color::Hex(0xc4de5c), TreeStyle::Fruit},
    {"Frosty Fjord", "❄️", Tone::Blue, Color::Hex(0x5aa9d6), Color::Hex(0xf2f8ff), TreeStyle::Pine},
    {"Candy Cove", "🍭", Tone::Pink, Color::Hex(0xc583e6), Color::Hex(0xffd6e8), TreeStyle::Blossom},
    {"Pine Sound", "🌲", Tone::Green, Color::Hex(0x2793ad), Color::Hex(0x5fc46f), TreeStyle::Pine},
    {"Whale Deep", "🐳", Tone::Blue, Color::Hex(0x3572dc), palette::kGrass, TreeStyle::Palm},
    {"Starlight Sea", "🌙", Tone::Purple, Color::Hex(0x4b44b0), Color::Hex(0x6fc7b0), TreeStyle::Round},
}};

}  // namespace

// Ten levels share a chapter: index 9 still gives Sunny Lagoon, 10 gives Blossom Bay and 37 Lilac
// Lake. The clamp keeps the lookup within the table, so 250 gives the last chapter and -25 the
// first. The reference is to static data and stays valid.
const Chapter& ChapterOf(int levelIndex) {
    return kChapters.at(std::clamp(levelIndex / kLevelsPerChapter, 0, kChapterCount - 1));
}

}  // namespace content::lagoon
