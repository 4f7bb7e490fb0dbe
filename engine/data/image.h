#pragma once
// PNG in and out, as 8-bit RGBA.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

bool load_png(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);
bool save_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
