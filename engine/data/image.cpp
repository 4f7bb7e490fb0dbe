/*
 * Loads and saves PNG files through stb, with pixels held as tightly packed rows of four bytes
 * each. Loading checks the file's signature before the decoder sees it, then copies the decoded
 * pixels into the caller's vector and frees the decoder's buffer.
 */
#include "engine/data/image.h"

// The implementations come from Debian's libstb.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};

// The decoder reads other formats too; the game's images are PNGs, and anything else is a
// file put there by mistake.
bool starts_as_png(const std::string& path) {
    // A null file is never passed to fclose, and a file shorter than eight bytes fails the count
    // check.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::array<unsigned char, 8> head{};
    return file && std::fread(head.data(), 1, head.size(), file.get()) == head.size() &&
           head == kPngSignature;
}

bool fail_with(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

// The messages name no path and begin with "is", so they can follow the file's name. rgba is left
// alone on failure.
bool load_png(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string* error) {
    if (!starts_as_png(path)) return fail_with(error, "is not a PNG image");
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; channels receives the file's own count and goes
    // unused.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data)
        return fail_with(
            error, std::string("is a damaged or cut-short PNG (") + stbi_failure_reason() + ")");
    // Widening width first keeps the product out of int range limits.
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

bool save_png(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // A 16 by 16 image needs exactly 1024 bytes; any other size is refused, as the writer would
    // trust the dimensions.
    if (rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine
