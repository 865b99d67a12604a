/*
 * Lays text out in a box: Tokenise turns it into letters and sprites with their advances,
 * BreakLines groups these into lines, and Typeset shrinks wrapped text and breaks it again until
 * it fits, then places the items. Widths stay in ems until then, so a smaller size needs no new
 * measuring, just a wider limit. Positions are relative to the box's centre, with y up.
 */
#include "engine/render/canvas/Typesetter.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.73f;
constexpr float kSpriteSide = 1.25f;
constexpr float kSpriteAdvance = 1.46f;

constexpr float kEmojiOutline = 6.0f;
constexpr float kShrinkStep = 0.95f;
constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;

struct Token {
    char32_t character = 0;
    Sprite sprite;
    float advance = 0.0f;
};

struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0.0f;
};

// Works on its own copy of the view, so the caller's text does not move on.
char32_t Peek(std::string_view text) { return text.empty() ? 0 : utf8::Take(text); }
bool IsFlagLetter(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool ModifiesEmoji(char32_t c) { return c == kEmojiSelector || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF); }

/// Takes what belongs to the emoji that began with `first`: selectors, skin tones, joined emoji, a flag's other half.
void TakeRestOfEmoji(char32_t first, std::string_view& text) {
    if (IsFlagLetter(first) && IsFlagLetter(Peek(text))) utf8::Take(text);
    // A joiner takes the next character along, whatever it is. The loop then goes on, since a
    // joined emoji can have modifiers and joiners of its own.
    while (ModifiesEmoji(Peek(text)) || Peek(text) == kJoiner) {
        if (utf8::Take(text) == kJoiner && !text.empty()) utf8::Take(text);
    }
}

/// Takes "<name>" off the text if the style knows a sprite of that name.
Sprite TakeTag(std::string_view& text, const TextStyle& style) {
    if (!style.icons || text.front() != '<') return {};
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return {};
    Sprite sprite = style.icons(text.substr(1, close - 1));
    if (sprite) text.remove_prefix(close + 1);
    return sprite;
}

std::vector<Token> Tokenise(std::string_view text, const TextStyle& style, const AdvanceOf& advanceOf) {
    // Outlines would fill the gaps between letters.
    const float tracking = style.outlineWidth * 0.2f;
    std::vector<Token> tokens;
    while (!text.empty()) {
        if (Sprite sprite = TakeTag(text, style)) {
            tokens.push_back({0, sprite, kSpriteAdvance});
            continue;
        }
        const std::string_view start = text;
        const char32_t character = utf8::Take(text);
        const float advance = advanceOf(character);
        if (character == '\n') {
            tokens.push_back({character, {}, 0.0f});
        } else if (character >= 0x1F000 || Peek(text) == kEmojiSelector ||
                   (advance == 0.0f && character >= 0x2100 && character < 0x2C00)) {
            // A plain character can start an emoji too: '1' followed by U+FE0F and U+20E3 is one
            // keycap, cut from the text as a single run of bytes.
            TakeRestOfEmoji(character, text);
            const Sprite emoji = Sprite::Emoji(start.substr(0, start.size() - text.size()));
            const bool outlined = style.outlineWidth > 0.0f;
            tokens.push_back({0, outlined ? emoji.Bordered(kEmojiOutline, style.outlineColor) : emoji, kSpriteAdvance});
        } else if (advance > 0.0f) {
            tokens.push_back({character, {}, advance + tracking});
        } else if (character >= ' ') {
            // What the font lacks shows as a question mark, while control characters without an
            // advance vanish.
            tokens.push_back({'?', {}, advanceOf('?') + tracking});
        }
    }
    return tokens;
}

/// Breaks at new lines, and at spaces to stay within `limit` ems. A word is never split: the text shrinks instead.
std::vector<Line> BreakLines(const std::vector<Token>& tokens, float limit) {
    std::vector<Line> lines(1);
    // The line as it stood before the latest space, whose index is its end. After a break that end
    // lies before the new line's first token, so a line without a space of its own is not broken.
    Line upToSpace;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Line& line = lines.back();
        if (tokens[i].character == '\n') {
            lines.push_back({i + 1, i + 1, 0.0f});
            continue;
        }
        if (tokens[i].character == ' ') upToSpace = line;
        line.end = i + 1;
        line.width += tokens[i].advance;
        if (line.width > limit && upToSpace.end > line.first) {
            // With a limit of 5 and advances of 1, "ab cde" reaches 6 at the e: the first line
            // goes back to 2, the space is dropped, and 6 - 2 - 1 = 3 is left for the rest.
            const Line rest{upToSpace.end + 1, line.end, line.width - upToSpace.width - tokens[upToSpace.end].advance};
            // This refers into the vector, so it is set before push_back can move the elements.
            line = upToSpace;
            lines.push_back(rest);
        }
    }
    return lines;
}

/// The greatest size at which the lines fit the box.
float FittingSize(const std::vector<Line>& lines, Vec2 box) {
    float size = kNoLimit;
    for (const Line& line : lines) {
        if (box.x > 0.0f && line.width > 0.0f) size = std::min(size, box.x / line.width);
    }
    // The last line counts as 1 em: three lines are 2 * 1.2 + 1 = 3.4 ems high. A box side of 0
    // sets no limit.
    const float height = static_cast<float>(lines.size() - 1) * kLineHeight + 1.0f;
    return box.y > 0.0f ? std::min(size, box.y / height) : size;
}

/// Narrows centred text as far as its number of lines allows, so that the last is never one lonely word.
void Balance(std::vector<Line>& lines, const std::vector<Token>& tokens, float limit) {
    for (limit *= kShrinkStep; lines.size() > 1 && limit > 1.0f; limit *= kShrinkStep) {
        std::vector<Line> narrower = BreakLines(tokens, limit);
        // A further line would be needed, so the last breaking that kept the number stays.
        if (narrower.size() > lines.size()) return;
        lines = std::move(narrower);
    }
}

}  // namespace

TextLayout Typeset(std::string_view text, const TextStyle& style, Vec2 box, const AdvanceOf& advanceOf) {
    const std::vector<Token> tokens = Tokenise(text, style, advanceOf);
    const bool wraps = style.wraps && box.x > 0.0f;
    float size = style.size;
    std::vector<Line> lines = BreakLines(tokens, wraps ? box.x / size : kNoLimit);
    // Shrinking also widens the limit, so the lines have to be broken again: 300 units are 15 ems
    // at size 20 and about 15.8 at size 19.
    while (wraps && size > 1.0f && FittingSize(lines, box) < size) {
        size *= kShrinkStep;
        lines = BreakLines(tokens, box.x / size);
    }
    if (wraps && style.align == Align::Centre) Balance(lines, tokens, box.x / size);
    // Text that does not wrap is fitted here in one go: 12 ems in a width of 120 get size 10 at
    // most.
    size = std::min(size, FittingSize(lines, box));

    TextLayout layout{{}, size, size * kSpriteSide, {}, box};
    const float side = static_cast<float>(style.align);
    float middle = static_cast<float>(lines.size() - 1) * kLineHeight * size / 2.0f;
    for (const Line& line : lines) {
        // The alignment counts as a number: for a box 100 wide and a line of 60, -1 starts at -50,
        // 0 at -30 and 1 at -10.
        float pen = (side * (box.x - line.width * size) - line.width * size) / 2.0f;
        for (size_t i = line.first; i < line.end; ++i) {
            const Token& token = tokens[i];
            if (token.sprite) {
                layout.items.push_back({0, token.sprite, {pen + token.advance * size / 2.0f, middle}});
            } else if (token.character != ' ') {
                // A letter is placed by its baseline, half a capital's height below the middle,
                // but a sprite by its centre. A space gets no item and still moves the pen.
                layout.items.push_back({token.character, {}, {pen, middle - kCapitalHeight * size / 2.0f}});
            }
            pen += token.advance * size;
        }
        layout.end = {pen, middle};
        middle -= kLineHeight * size;
    }
    return layout;
}

}  // namespace engine
