#pragma once
// A TrueType or OpenType font file at one size, rendered by FreeType into the
// glyph atlas one character at a time, the first time each is needed. Many new
// characters at once (a page of Chinese text) are rendered on a few threads,
// each with a face of its own; they are joined before prepare() returns, and
// the atlas and the glyph table are only ever touched by the caller's thread.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/font.h"
#include "engine/gfx/glyph_atlas.h"
#include "engine/gfx/glyph_rasteriser.h"

namespace engine::gfx {

class FreeTypeFont : public Font {
public:
    // nullptr with a reason when the file cannot be read as a font.
    static std::unique_ptr<FreeTypeFont> open(const std::string& path, const FontStyle& style,
                                              GlyphAtlas& atlas, std::string& error);

    const Glyph* glyph(char32_t code, bool with_pixels) override;
    void prepare(std::u32string_view codes, bool with_pixels) override;
    double line_height() const override { return line_height_; }

private:
    FreeTypeFont(std::unique_ptr<GlyphRasteriser> first, const std::string& path,
                 const FontStyle& style, GlyphAtlas& atlas);
    bool needs(char32_t code, bool with_pixels) const;
    const Glyph* store(char32_t code, const RenderedGlyph& r);
    GlyphRasteriser* worker(size_t i);

    std::string path_;
    FontStyle style_;
    GlyphAtlas& atlas_;
    double line_height_ = 0, ascender_ = 0;
    std::vector<std::unique_ptr<GlyphRasteriser>> rasterisers_;  // [0] is the caller's
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, bool> missing_;
};

}  // namespace engine::gfx
