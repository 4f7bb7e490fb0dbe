#pragma once
// A TrueType or OpenType font file at one size, rendered by FreeType into the
// glyph atlas one character at a time, the first time each is needed.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gfx/font.h"
#include "engine/gfx/glyph_atlas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::gfx {

struct FontStyle {
    double points = 12;  // at 96 dots an inch, so 12 points are 16 pixels
    bool bold = false, italic = false;
};

class FreeTypeFont : public Font {
public:
    // nullptr with a reason when the file cannot be read as a font.
    static std::unique_ptr<FreeTypeFont> open(FT_LibraryRec_* library, const std::string& path,
                                              const FontStyle& style, GlyphAtlas& atlas,
                                              std::string& error);
    ~FreeTypeFont() override;
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    const Glyph* glyph(char32_t code, bool with_pixels) override;
    double line_height() const override { return line_height_; }

private:
    FreeTypeFont(FT_FaceRec_* face, const FontStyle& style, GlyphAtlas& atlas);
    bool load(unsigned glyph_index, bool render);
    void render_into_atlas(Glyph& g);

    FT_FaceRec_* face_;
    FontStyle style_;
    GlyphAtlas& atlas_;
    double line_height_ = 0, ascender_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, bool> missing_;
};

}  // namespace engine::gfx
