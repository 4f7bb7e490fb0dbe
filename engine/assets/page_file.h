#pragma once
// Texture pages as the asset generator writes them and the game reads them at launch: the raw
// RGBA pixels compressed with zstd, behind a small header. Decoding one is a few milliseconds
// where a PNG of the same page takes tens, and the frame's checksum catches a damaged file.
//
// Layout: "wfpg", the width and the height (each four bytes, little-endian), then one zstd frame
// that holds width × height × 4 bytes of RGBA, row by row from the top, with its checksum.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::vector<std::uint8_t> encode_page_file(int width, int height, const std::uint8_t* rgba);

// False with the reason in error when the bytes are no page or a damaged one; the outputs are
// then left as they were.
bool decode_page_file(const std::uint8_t* bytes, size_t size, int& width, int& height,
                      std::vector<std::uint8_t>& rgba, std::string& error);
bool load_page_file(const std::string& path, int& width, int& height,
                    std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace engine
