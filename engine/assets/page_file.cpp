/*
 * Packs RGBA pixels into a small compressed container and unpacks them again. load_page_file reads
 * a whole file into memory and hands the bytes to decode_page_file, which is the reverse of
 * encode_page_file. Decoding goes from cheap checks to costly ones: the header, the sides, the
 * size the zstd frame declares, then the decompression itself. The caller's width, height and
 * pixels are written only after the last check has passed.
 */
#include "engine/assets/page_file.h"

#include <zstd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'w', 'f', 'p', 'g'};
constexpr size_t kHeaderSize = 12;
// The most a GL driver takes for a texture's side; a larger page could never be drawn, and a
// damaged header must not ask for gigabytes.
constexpr std::uint32_t kMaxSide = 16384;
// The generator runs once per change of the art, the game at every launch: the smallest file
// costs nothing when the game reads it.
constexpr int kLevel = 19;

// Least significant byte first, whatever the machine's own order: 1024 (0x400) goes out as 00 04
// 00 00.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The top byte is made unsigned before its shift, since 128 or more moved up 24 bits does not fit
// an int.
std::uint32_t get_u32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

}  // namespace

// The caller's rgba must hold width × height × 4 bytes. An empty vector means that zstd failed.
std::vector<std::uint8_t> encode_page_file(int width, int height, const std::uint8_t* rgba) {
    // The cast comes first so that the whole product is size_t; in int, 32768 × 32768 × 4 would
    // overflow.
    const size_t size = static_cast<size_t>(width) * height * 4;
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    put_u32(out, static_cast<std::uint32_t>(width));
    put_u32(out, static_cast<std::uint32_t>(height));
    std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context) return {};
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    // Room for the worst case, so that pixels which do not compress still fit; the second resize
    // cuts the rest off.
    out.resize(kHeaderSize + ZSTD_compressBound(size));
    const size_t written = ZSTD_compress2(context.get(), out.data() + kHeaderSize,
                                          out.size() - kHeaderSize, rgba, size);
    if (ZSTD_isError(written)) return {};
    out.resize(kHeaderSize + written);
    return out;
}

bool decode_page_file(const std::uint8_t* bytes, size_t size, int& width, int& height,
                      std::vector<std::uint8_t>& rgba, std::string& error) {
    // The size is tested first, so an empty or short input never reaches the compare or the header
    // reads.
    if (size < kHeaderSize || std::memcmp(bytes, kMagic.data(), kMagic.size()) != 0)
        return fail(error, "is not a texture page");
    const std::uint32_t w = get_u32(bytes + 4), h = get_u32(bytes + 8);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
        return fail(error, "is a page of " + std::to_string(w) + "x" + std::to_string(h) +
                               " pixels, which no texture can hold");
    const size_t expected = static_cast<size_t>(w) * h * 4;
    const std::uint8_t* frame = bytes + kHeaderSize;
    const size_t frame_size = size - kHeaderSize;
    // Compared before the pixels are allocated. zstd answers an unknown size or a bad frame with
    // huge values that can never equal expected, so they end here too.
    if (ZSTD_getFrameContentSize(frame, frame_size) != expected)
        return fail(error,
                    "is damaged or cut short (its pixels are not the size its header gives)");
    // Decompressed into a vector of its own, so that a failure halfway leaves the caller's rgba
    // untouched.
    std::vector<std::uint8_t> pixels(expected);
    const size_t got = ZSTD_decompress(pixels.data(), pixels.size(), frame, frame_size);
    if (ZSTD_isError(got))
        return fail(error, std::string("is damaged or cut short (") + ZSTD_getErrorName(got) + ")");
    if (got != expected) return fail(error, "is damaged or cut short (its pixels end early)");
    width = static_cast<int>(w), height = static_cast<int>(h);
    rgba.swap(pixels);
    return true;
}

bool load_page_file(const std::string& path, int& width, int& height,
                    std::vector<std::uint8_t>& rgba, std::string& error) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return fail(error, "cannot be opened");
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 1 << 16> chunk;
    for (size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    // fread gives 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(file.get())) return fail(error, "cannot be read");
    return decode_page_file(bytes.data(), bytes.size(), width, height, rgba, error);
}

}  // namespace engine
