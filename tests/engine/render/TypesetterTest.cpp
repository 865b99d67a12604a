/*
 * Checks how text is split into characters, emoji and icon tags, how it wraps and shrinks to fit a
 * box, and how it is aligned. A made-up font with equal widths keeps the sums simple, and Spell
 * flattens a layout into a string that can be compared.
 */
#include "engine/render/canvas/Typesetter.h"

#include <gtest/gtest.h>

#include "engine/ui/SpriteData.h"

namespace engine {
namespace {

/// A font of ASCII only, each character half an em wide.
float HalfAnEm(char32_t character) { return character >= ' ' && character < 0x7F ? 0.5f : 0.0f; }

// Knows a single icon; an empty sprite for other names tells the typesetter to leave the tag as
// plain text.
Sprite OnlyCash(std::string_view name) { return name == "cash" ? Sprite::Round() : Sprite(); }

/// The items without spaces, a '|' between lines, and sprites in brackets.
std::string Spell(const TextLayout& layout) {
    std::string spelled;
    for (size_t i = 0; i < layout.items.size(); ++i) {
        const TextLayout::Item& item = layout.items[i];
        // Heights fall from line to line. Half the text size is the threshold, so small
        // differences within a line don't count as a break.
        if (i > 0 && item.position.y < layout.items[i - 1].position.y - layout.size / 2) spelled += '|';
        spelled +=
            item.sprite ? "[" + item.sprite.Data().emoji + "]" : std::string(1, static_cast<char>(item.character));
    }
    return spelled;
}

TEST(TypesetterTest, TellsLettersFromEmojiAndTags) {
    // Unknown or unclosed tags stay as text, and joined emoji and flag pairs count as one sprite
    // each. The letter that the font lacks and the two bytes of a cut-off character turn into
    // question marks.
    const std::pair<const char*, const char*> cases[] = {
        {"<cash>5", "[]5"},
        {"a<b <gold> <cash", "a<b<gold><cash"},
        {"1⭐🛏️2", "1[⭐][🛏️]2"},
        {"👩🏽‍🍳🇫🇷🇮🇹", "[👩🏽‍🍳][🇫🇷][🇮🇹]"},
        {"ж\tcut\xE2\x82", "?cut??"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Spell(Typeset(text, {.icons = OnlyCash}, {}, HalfAnEm)), expected);
    EXPECT_EQ(Spell(Typeset("<cash>", {}, {}, HalfAnEm)), "<cash>");
}

TEST(TypesetterTest, WrapsThenShrinksUntilItFits) {
    // At size 20 each character is 10 wide, so the 13 of "one two three" take 130: a box of 65
    // halves the size, while wrapping at 80 fits "one two" in 70. A long word isn't split: the 11
    // letters of "housekeeper" need size 10 to fit 55. A box of 0 sets no limit.
    const struct {
        const char* text;
        bool wraps;
        Vec2 box;
        const char* expected;
        float size;
    } cases[] = {
        {"one two three", false, {0, 0}, "onetwothree", 20},
        {"one two three", false, {65, 100}, "onetwothree", 10},
        {"one two three", true, {80, 100}, "onetwo|three", 20},
        {"one two three", true, {65, 12}, "onetwothree", 10},
        {"one\ntwo", false, {100, 22}, "one|two", 10},
        {"a housekeeper", true, {55, 100}, "a|housekeeper", 10},
        {"", true, {10, 100}, "", 20},
    };
    for (const auto& [text, wraps, box, expected, size] : cases) {
        const TextLayout layout = Typeset(text, {.size = 20, .wraps = wraps}, box, HalfAnEm);
        EXPECT_EQ(Spell(layout), expected);
        EXPECT_LE(layout.size, size + 0.01f) << expected;
        // The size found may be up to 6 percent below the largest that fits, but not above it.
        EXPECT_GE(layout.size, size * 0.94f) << expected;
    }
}

// The word is 40 wide and a box is centred on 0: in a width of 100, right alignment starts at 50 -
// 40 = 10. With no width the text is aligned on the point itself, so right alignment ends at 0 and
// starts at -40.
TEST(TypesetterTest, AlignsInItsBoxOrOnAPoint) {
    const auto start = [](Align align, float width) {
        return Typeset("four", {.size = 20, .align = align}, {width, 0}, HalfAnEm).items[0].position.x;
    };
    EXPECT_EQ(start(Align::Left, 100), -50);
    EXPECT_EQ(start(Align::Centre, 100), -20);
    EXPECT_EQ(start(Align::Right, 100), 10);
    EXPECT_EQ(start(Align::Left, 0), 0);
    EXPECT_EQ(start(Align::Right, 0), -40);
}

}  // namespace
}  // namespace engine
