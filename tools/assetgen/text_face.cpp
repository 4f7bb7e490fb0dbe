/*
 * Draws a line of text into a picture in two ways behind one interface: copying glyph pictures
 * from a sheet, or rasterising a font with FreeType at one bit a pixel. open_text_face picks the
 * way from the prefix of the face string. Both renderers go over the text twice, first to add up
 * the width, then to draw, and throw a SourceError at a character they lack.
 */
#include "text_face.h"

#include <ft2build.h>

#include "engine/data/utf8.h"
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

#include "source_error.h"
#include "text.h"

namespace assetgen {
namespace {

// The sheet is held by reference, so it must outlive the face.
class GlyphSheetFace : public TextFace {
public:
    GlyphSheetFace(const GlyphSheet& sheet, int scale, int spacing)
        : sheet_(sheet), scale_(scale), spacing_(spacing) {}

    Image render(const std::u32string& text) const override {
        int width = 0;
        for (char32_t c : text) width += glyph(c).width() + spacing_;
        // No gap follows the last letter: widths 5 and 3 with spacing 1 add up to 10 and give a
        // picture 9 wide. Empty text still gets one column.
        Image out(std::max(1, width - spacing_), sheet_.height);
        int x = 0;
        for (char32_t c : text) {
            out.draw(glyph(c), x, 0);
            x += glyph(c).width() + spacing_;
        }
        return scale_ > 1 ? scaled(out, scale_) : out;
    }

private:
    const Image& glyph(char32_t c) const {
        auto it = sheet_.glyphs.find(c);
        if (it == sheet_.glyphs.end())
            throw SourceError("the glyph sheet has no '" + engine::encode_utf8(c) + "'");
        return it->second;
    }
    const GlyphSheet& sheet_;
    int scale_, spacing_;
};

class OutlineFontFace : public TextFace {
public:
    OutlineFontFace(const std::string& path, int pixel_size) {
        if (!std::filesystem::exists(path))
            throw SourceError(path + " is missing: install the Debian font package that ships it");
        // Each call returns 0 on success, so the chain stops at the first failure. A throwing
        // constructor runs no destructor, so release() must be called here; it copes with a
        // library opened without a face.
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, path.c_str(), 0, &face_) ||
            FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixel_size))) {
            release();
            throw SourceError(path + " cannot be opened as a font");
        }
    }
    ~OutlineFontFace() override { release(); }
    OutlineFontFace(const OutlineFontFace&) = delete;
    OutlineFontFace& operator=(const OutlineFontFace&) = delete;

    Image render(const std::u32string& text) const override {
        // Metrics and advances are in 64ths of a pixel, and the descender is negative below the
        // baseline: 832 and -256 give 13 + 4 = 17 rows.
        int ascender = static_cast<int>(face_->size->metrics.ascender >> 6);
        int height = ascender - static_cast<int>(face_->size->metrics.descender >> 6);
        int width = 0;
        for (char32_t c : text) width += load(c)->advance.x >> 6;
        Image out(std::max(1, width), height);
        int pen = 0;
        for (char32_t c : text) {
            FT_GlyphSlot g = load(c);
            const FT_Bitmap& bm = g->bitmap;
            // One bit a pixel, the leftmost in the high bit: column 10 is byte 1, mask 0x20. The
            // baseline lies ascender rows down, and bitmap_top counts up from it.
            for (unsigned row = 0; row < bm.rows; ++row)
                for (unsigned col = 0; col < bm.width; ++col)
                    if (bm.buffer[row * bm.pitch + col / 8] & (0x80 >> (col % 8)))
                        out.set(pen + g->bitmap_left + static_cast<int>(col),
                                ascender - g->bitmap_top + static_cast<int>(row), kWhite);
            pen += static_cast<int>(g->advance.x >> 6);
        }
        return out;
    }

private:
    FT_GlyphSlot load(char32_t c) const {
        if (FT_Get_Char_Index(face_, c) == 0)
            throw SourceError("the font has no '" + engine::encode_utf8(c) + "'");
        if (FT_Load_Char(face_, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
            throw SourceError("the font cannot draw '" + engine::encode_utf8(c) + "'");
        // FreeType has one glyph slot per face and the next load overwrites it, so use the result
        // before calling load again.
        return face_->glyph;
    }
    void release() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
        face_ = nullptr, library_ = nullptr;
    }
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace

std::unique_ptr<TextFace> open_text_face(const std::string& face, ArtLibrary& art,
                                         int letter_spacing) {
    auto at = face.rfind('@');
    int size = 0;
    // Without '@' size stays 0, which means scale 1 for a sheet and an error for a font file.
    if (at != std::string::npos && (!parse_int(face.substr(at + 1), size) || size <= 0))
        throw SourceError(face + ": the number after '@' should be 1 or more");
    std::string what = face.substr(0, at);
    if (what.rfind("glyphs:", 0) == 0)
        return std::make_unique<GlyphSheetFace>(art.glyph_sheet(what.substr(7)), std::max(1, size),
                                                letter_spacing);
    if (what.rfind("file:", 0) == 0) {
        if (size == 0) throw SourceError(face + " should end in @PIXELSIZE");
        return std::make_unique<OutlineFontFace>(what.substr(5), size);
    }
    throw SourceError("the face " + face + " should be glyphs:file#sheet or file:/path@size");
}

}  // namespace assetgen
