#pragma once
// A texture a draw samples, named by what holds its pixels: a page of the asset tables or of the
// glyph atlas, or a surface. None draws untextured (a white pixel). The GPU backends find or make
// the texture behind it when the draw is sent.

#include <cstdint>

namespace engine::gfx {

struct TextureRef {
    enum class Kind : std::uint8_t { None, AssetPage, AtlasPage, Surface };
    Kind kind = Kind::None;
    int index = -1;  // the page, or the surface's number
    bool operator==(const TextureRef&) const = default;
};

}  // namespace engine::gfx
