#pragma once
// Text arrives as UTF-8 and is drawn code point by code point.

#include <string>
#include <string_view>

namespace engine::gfx {

// Broken sequences become U+FFFD, one per bad byte, so a stray byte never hides its neighbours.
std::u32string decode_utf8(std::string_view text);

}  // namespace engine::gfx
