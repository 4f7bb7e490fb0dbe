/*
 * Converts between UTF-8 bytes and code points. Decoding takes the length from the lead byte,
 * gathers six bits from each following byte and then checks the result; encoding picks the length
 * from the code's size.
 */
#include "engine/data/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Gives 0 for bytes that cannot lead, such as the continuation byte 0x82.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// Indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is
// refused. Surrogates are refused too.
bool overlong_or_invalid(char32_t code, int length) {
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    // Each pass consumes at least one byte, so there are never more code points than bytes.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = sequence_length(lead);
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. E2
        // 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length && ok; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!ok || overlong_or_invalid(code, length)) {
            out.push_back(kReplacement);
            // Steps one byte only, so in E2 82 41 the first two bytes each become a replacement
            // and "A" survives.
            ++i;
            continue;
        }
        out.push_back(code);
        i += length;
    }
    return out;
}

bool decode_utf8_strict(std::string_view text, std::u32string& out) {
    out = decode_utf8(text);
    for (char32_t c : out)
        if (c == kReplacement) return false;
    return true;
}

// The reverse of the decoder's arithmetic: 0x20AC falls in the three-byte range and gives E2 82
// AC.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encode_utf8(char32_t code) {
    std::string out;
    append_utf8(out, code);
    return out;
}

std::string encode_utf8(std::u32string_view codes) {
    std::string out;
    out.reserve(codes.size());
    for (char32_t c : codes) append_utf8(out, c);
    return out;
}

}  // namespace engine
