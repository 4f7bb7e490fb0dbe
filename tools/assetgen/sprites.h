#pragma once
// Sprites as the manifest describes them: frames from pixel-art text or from
// one of the shape makers, then the options every sprite shares (scale, tint,
// origin, collision mask and box).

#include <string>
#include <vector>

#include "art.h"
#include "image.h"
#include "manifest.h"

namespace assetgen {

struct SpriteDef {
    int number = 0;
    std::string name;
    int width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
    std::string mask = "rect";  // rect, ellipse or precise
    std::string bbox = "auto";  // auto or l,t,r,b
    std::vector<Image> frames;
};

SpriteDef make_sprite(const Entry& entry, ArtLibrary& art);

// The glyph sprite of a sprite font: one frame per glyph, in the order of the
// returned string map, each glyph at the top left of an equally sized frame.
SpriteDef make_glyph_sprite(int number, const std::string& name, const GlyphSheet& sheet, int scale,
                            std::string& string_map);

}  // namespace assetgen
