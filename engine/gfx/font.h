#pragma once
// A font as the text drawing sees it: glyphs by code point, each with its advance
// and, once it is needed on screen, the place of its pixels on a texture page.

#include <cstdint>
#include <string_view>

#include "engine/gfx/texture_ref.h"

namespace engine::gfx {

struct Glyph {
    double advance = 0;
    // The pixel box relative to the pen, with the pen at the top of the line.
    double left = 0, top = 0;
    int width = 0, height = 0;
    TextureRef texture;  // None for glyphs without pixels (space)
    int page_x = 0, page_y = 0;
    bool rendered = false;  // the pixel box and texture are known
};

class Font {
public:
    virtual ~Font() = default;
    // nullptr when the font has no such character. with_pixels asks for the
    // texture too; without it only the advance is sure to be known.
    virtual const Glyph* glyph(char32_t code, bool with_pixels) = 0;
    // Gets many glyphs ready at once, which may be quicker than one by one.
    virtual void prepare(std::u32string_view codes, bool with_pixels) {}
    virtual double line_height() const = 0;
};

}  // namespace engine::gfx
