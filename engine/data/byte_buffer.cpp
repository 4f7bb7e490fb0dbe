/*
 * Stores numbers as little-endian bytes and converts byte vectors to and from base64. Every typed
 * write goes through put and every typed read through take, and both move the same position, so
 * reading back what was just written needs a seek first. The base64 functions ignore that position
 * and work on the whole buffer.
 */
#include "engine/data/byte_buffer.h"

#include <cstring>

namespace engine {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' too, so base64_decode has to handle padding itself.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

// Overwrites what is there and grows only past the end: 4 bytes put at position 8 of a 10-byte
// buffer make it 12.
void ByteBuffer::put(const void* p, size_t n) {
    if (pos_ + n > bytes_.size()) bytes_.resize(pos_ + n);
    std::memcpy(bytes_.data() + pos_, p, n);
    pos_ += n;
}

bool ByteBuffer::take(void* p, size_t n) {
    // Checked before copying, so a failed read changes neither the position nor the bytes at p.
    if (remaining() < n) return false;
    std::memcpy(p, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
}

void ByteBuffer::write_u8(std::uint8_t v) {
    put(&v, 1);
}
void ByteBuffer::write_u32(std::uint32_t v) {
    std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                         std::uint8_t(v >> 24)};
    put(b, 4);
}
// The float's bits are stored unchanged, so 1.0f becomes 00 00 80 3F.
void ByteBuffer::write_f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    write_u32(bits);
}

std::optional<std::uint8_t> ByteBuffer::read_u8() {
    std::uint8_t v;
    if (!take(&v, 1)) return std::nullopt;
    return v;
}
std::optional<std::uint32_t> ByteBuffer::read_u32() {
    std::uint8_t b[4];
    if (!take(b, 4)) return std::nullopt;
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}
std::optional<float> ByteBuffer::read_f32() {
    auto bits = read_u32();
    if (!bits) return std::nullopt;
    float v;
    std::memcpy(&v, &*bits, 4);
    return v;
}

std::string ByteBuffer::to_base64() const {
    return base64_encode(bytes_);
}

std::optional<ByteBuffer> ByteBuffer::from_base64(std::string_view text) {
    auto bytes = base64_decode(text);
    if (!bytes) return std::nullopt;
    return ByteBuffer(std::move(*bytes));
}

std::string base64_encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes fill 24 bits, cut into four sextets. The two bytes 4D 61 leave the third
        // missing and give TWE=.
        std::uint32_t n = std::uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= std::uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        std::uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            int v = sextet(c);
            // Padding may stand only in the last two places of the last group. Once it has begun
            // nothing else may follow, so TQ=A is refused.
            if (c == '=' && last && j >= 2) {
                ++pad;
                v = 0;
            } else if (v < 0 || pad) {
                return std::nullopt;
            }
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        // The bits the padding stands over must be 0, or two texts would decode alike.
        std::uint32_t unused = pad == 2 ? 0xFFFF : pad == 1 ? 0xFF : 0;
        // TWE= decodes to 4D 61, while TWF= leaves bit 6 set and is refused.
        if (n & unused) return std::nullopt;
        out.push_back(std::uint8_t(n >> 16));
        if (pad < 2) out.push_back(std::uint8_t(n >> 8));
        if (pad < 1) out.push_back(std::uint8_t(n));
    }
    return out;
}

}  // namespace engine
