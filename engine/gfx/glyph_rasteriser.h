#pragma once
// A FreeType face of a font file at one size, in one style, turning characters
// into coverage bitmaps. A rasteriser opened for a thread of its own has its own
// FreeType library and face, so that several of them can render the same font at
// once; those opened for the caller's thread share one face per file and size (the
// style is applied to each glyph as it is rendered), so fonts that differ only in
// style hold the file's tables once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    enum class Thread { Callers, OwnThread };
    // nullptr with a reason when the file cannot be read as a font at that size.
    static std::unique_ptr<GlyphRasteriser> open(const std::string& path, const FontStyle& style,
                                                 Thread thread, std::string& error);

    RenderedGlyph render(char32_t code, bool with_pixels);
    double ascender() const;
    double line_height() const;

    struct Face;  // a FreeType library with one face in it, at one size

private:
    GlyphRasteriser(std::shared_ptr<Face> face, const FontStyle& style)
        : face_(std::move(face)), style_(style) {}
    std::shared_ptr<Face> face_;
    FontStyle style_;
};

}  // namespace engine::gfx
