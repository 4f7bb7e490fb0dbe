#pragma once
// A growable byte buffer with a read and write position, little-endian
// numbers, and a base64 text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(size_t size) : bytes_(size, 0) {}
    explicit ByteBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    void write_u8(std::uint8_t v);
    void write_u32(std::uint32_t v);
    void write_f32(float v);
    // Reads past the end give nothing and leave the position where it was.
    std::optional<std::uint8_t> read_u8();
    std::optional<std::uint32_t> read_u32();
    std::optional<float> read_f32();

    void seek(size_t pos) { pos_ = pos; }
    size_t tell() const { return pos_; }
    size_t size() const { return bytes_.size(); }
    size_t remaining() const { return pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }
    std::uint8_t* data() { return bytes_.data(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    std::string to_base64() const;
    static std::optional<ByteBuffer> from_base64(std::string_view text);

private:
    void put(const void* p, size_t n);
    bool take(void* p, size_t n);
    std::vector<std::uint8_t> bytes_;
    size_t pos_ = 0;
};

std::string base64_encode(const std::vector<std::uint8_t>& bytes);
// Nothing when the text is not canonical base64 (padding included).
std::optional<std::vector<std::uint8_t>> base64_decode(std::string_view text);

}  // namespace engine
