#include "engine/gfx/freetype_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <cstdlib>

namespace engine::gfx {
namespace {

double from_26_6(FT_Pos v) {
    return static_cast<double>(v) / 64.0;
}

// Fonts made of bitmaps only come in fixed sizes: the nearest one is used.
bool choose_size(FT_Face face, int pixels) {
    if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0;
    if (face->num_fixed_sizes <= 0) return false;
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i)
        if (std::abs(face->available_sizes[i].height - pixels) <
            std::abs(face->available_sizes[best].height - pixels))
            best = i;
    return FT_Select_Size(face, best) == 0;
}

}  // namespace

std::unique_ptr<FreeTypeFont> FreeTypeFont::open(FT_LibraryRec_* library, const std::string& path,
                                                 const FontStyle& style, GlyphAtlas& atlas,
                                                 std::string& error) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error = "cannot read the font file " + path;
        return nullptr;
    }
    int pixels = std::max(1, static_cast<int>(std::lround(style.points * 96.0 / 72.0)));
    if (!choose_size(face, pixels)) {
        FT_Done_Face(face);
        error = "the font " + path + " has no usable size";
        return nullptr;
    }
    return std::unique_ptr<FreeTypeFont>(new FreeTypeFont(face, style, atlas));
}

FreeTypeFont::FreeTypeFont(FT_FaceRec_* face, const FontStyle& style, GlyphAtlas& atlas)
    : face_(face), style_(style), atlas_(atlas) {
    const FT_Size_Metrics& m = face->size->metrics;
    ascender_ = std::ceil(from_26_6(m.ascender));
    line_height_ = std::ceil(from_26_6(m.height));
}

FreeTypeFont::~FreeTypeFont() {
    FT_Done_Face(face_);
}

bool FreeTypeFont::load(unsigned glyph_index, bool render) {
    if (FT_Load_Glyph(face_, glyph_index, FT_LOAD_DEFAULT) != 0) return false;
    if (style_.bold) FT_GlyphSlot_Embolden(face_->glyph);
    if (style_.italic) FT_GlyphSlot_Oblique(face_->glyph);
    return !render || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

void FreeTypeFont::render_into_atlas(Glyph& g) {
    const FT_Bitmap& bm = face_->glyph->bitmap;
    g.left = face_->glyph->bitmap_left;
    g.top = ascender_ - face_->glyph->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.rendered = true;
    if (g.width == 0 || g.height == 0) return;
    CoverageBitmap cov{g.width, g.height, bm.pitch, bm.pixel_mode == FT_PIXEL_MODE_MONO, bm.buffer};
    int page = 0;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && !cov.mono) return;  // colour bitmaps are not drawn
    if (atlas_.place(cov, page, g.page_x, g.page_y))
        g.texture = {TextureRef::Kind::AtlasPage, page};
}

const Glyph* FreeTypeFont::glyph(char32_t code, bool with_pixels) {
    auto it = glyphs_.find(code);
    if (it != glyphs_.end() && (it->second.rendered || !with_pixels)) return &it->second;
    if (missing_.count(code)) return nullptr;
    FT_UInt index = FT_Get_Char_Index(face_, code);
    if (index == 0 || !load(index, with_pixels)) {
        missing_[code] = true;
        return nullptr;
    }
    Glyph& g = glyphs_[code];
    g.advance = std::round(from_26_6(face_->glyph->advance.x));
    if (with_pixels) render_into_atlas(g);
    return &g;
}

}  // namespace engine::gfx
