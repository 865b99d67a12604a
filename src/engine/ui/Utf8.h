#pragma once

#include <string>
#include <string_view>

/// Walking UTF-8 text by characters. Malformed bytes read as U+FFFD, one byte at a time.
namespace engine::utf8 {

/// Takes the first character off `text`, which must not be empty.
char32_t Take(std::string_view& text);
std::string Encode(char32_t character);
int Length(std::string_view text);
void RemoveLast(std::string& text);

}  // namespace engine::utf8
