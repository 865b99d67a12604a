/*
 * Decodes, encodes, counts and trims UTF-8 one character at a time. Length and RemoveLast both
 * walk with Take, so they agree with it on where a character ends, even in malformed text. Take
 * always consumes at least one byte, which is what ends those walks.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = SequenceLength(lead);
    bool valid = length > 0 && length <= text.size();
    // Strips the length marker from the lead: for three bytes the mask is 0x7F >> 3 = 0x0F, so
    // 0xE2 leaves 2.
    char32_t character = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t i = 1; valid && i < length; ++i) {
        valid = IsContinuation(text[i]);
        character = character << 6 | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    text.remove_prefix(valid ? length : 1);
    return valid ? character : kReplacement;
}

std::string Encode(char32_t character) {
    if (character < 0x80) return std::string(1, static_cast<char>(character));
    const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift makes the length marker in the low byte: with a tail of 2 it is 0xE0, so U+20AC
    // becomes E2 82 AC.
    std::string bytes(1, static_cast<char>(0xFF80u >> tail | character >> (6 * tail)));
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80u | (character >> (6 * i) & 0x3Fu));
    return bytes;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) Take(text);
    return length;
}

// Characters have to be found from the front, so this walks the whole text and remembers where the
// last one began. Empty text stays empty.
void RemoveLast(std::string& text) {
    std::string_view rest = text;
    size_t lastStart = 0;
    while (!rest.empty()) {
        lastStart = text.size() - rest.size();
        Take(rest);
    }
    text.resize(lastStart);
}

}  // namespace engine::utf8
