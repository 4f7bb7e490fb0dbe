#pragma once
// Text arrives as UTF-8 and is handled code point by code point.

#include <string>
#include <string_view>

namespace engine {

// Broken sequences become U+FFFD, one per bad byte, so a stray byte never hides its neighbours.
std::u32string decode_utf8(std::string_view text);
// False when any byte sequence is broken, for sources that must be exact.
bool decode_utf8_strict(std::string_view text, std::u32string& out);
void append_utf8(std::string& out, char32_t code);
std::string encode_utf8(char32_t code);
std::string encode_utf8(std::u32string_view codes);

}  // namespace engine
