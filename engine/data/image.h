#pragma once
// PNG in and out, as 8-bit RGBA.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// False when the file is no PNG or cannot be decoded whole; error then says which.
bool load_png(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
              std::string* error = nullptr);
bool save_png(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

}  // namespace engine
