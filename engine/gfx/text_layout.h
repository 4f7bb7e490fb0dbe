#pragma once
// Lines of glyphs from a text: broken at new lines and, with a wrap width, at the
// last space that keeps a line inside it (or between any two characters when a
// line has no space, as Chinese text has none).

#include <string_view>
#include <vector>

#include "engine/gfx/font.h"

namespace engine::gfx {

struct PlacedGlyph {
    const Glyph* glyph;
    double x;  // pen position from the start of its line
};

struct TextLine {
    size_t first = 0, count = 0;  // into TextBlock::glyphs
    double width = 0;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    double line_step = 0;
    double width = 0;  // of the widest line
    double height() const { return line_step * static_cast<double>(lines.size()); }
};

// separation < 0: the font's own line height; wrap_width < 0: no wrapping.
TextBlock layout_text(Font& font, std::string_view utf8, double separation, double wrap_width,
                      bool with_pixels);

}  // namespace engine::gfx
