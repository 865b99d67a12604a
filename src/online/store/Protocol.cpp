/*
 * Turns any text into a name by taking it letter by letter, dropping those that can't be printed
 * and counting only those it keeps.
 */
#include "online/store/Protocol.h"

#include "engine/ui/Utf8.h"

namespace online::protocol {
namespace {

bool IsPrintable(char32_t letter) {
    const bool isControl = letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
    const bool isSurrogate = letter >= 0xD800 && letter < 0xE000;
    return !isControl && !isSurrogate && letter <= 0x10FFFF;
}

}  // namespace

std::string FitName(std::string_view text) {
    std::string name;
    // The limit is in letters, not bytes, so the result can be longer than 32 bytes.
    for (std::size_t letters = 0; !text.empty() && letters < kMaxNameLetters;) {
        const char32_t letter = engine::utf8::Take(text);
        if (!IsPrintable(letter)) continue;
        name += engine::utf8::Encode(letter);
        ++letters;
    }
    return name;
}

}  // namespace online::protocol
