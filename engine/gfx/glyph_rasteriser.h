#pragma once
// One FreeType face of a font file at one size and style, turning characters
// into coverage bitmaps. Each rasteriser has its own FreeType library, so that
// several of them can render the same font at once, one per thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::gfx {

struct FontStyle {
    double points = 12;  // at 96 dots an inch, so 12 points are 16 pixels
    bool bold = false, italic = false;
};

struct RenderedGlyph {
    bool found = false;
    double advance = 0;
    // With pixels: the bitmap's offset from the pen on the baseline, and its rows.
    bool has_pixels = false;
    int left = 0, top = 0, width = 0, height = 0, pitch = 0;
    bool mono = false;
    std::vector<std::uint8_t> rows;
};

class GlyphRasteriser {
public:
    // nullptr with a reason when the file cannot be read as a font at that size.
    static std::unique_ptr<GlyphRasteriser> open(const std::string& path, const FontStyle& style,
                                                 std::string& error);
    ~GlyphRasteriser();
    GlyphRasteriser(const GlyphRasteriser&) = delete;
    GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;

    RenderedGlyph render(char32_t code, bool with_pixels);
    double ascender() const;
    double line_height() const;

private:
    GlyphRasteriser(FT_LibraryRec_* library, FT_FaceRec_* face, const FontStyle& style)
        : library_(library), face_(face), style_(style) {}
    FT_LibraryRec_* library_;
    FT_FaceRec_* face_;
    FontStyle style_;
};

}  // namespace engine::gfx
