/*
 * Opens font files through FreeType and turns characters into bitmaps that the caller owns. open()
 * converts points to pixels and gets a face, either from a table shared by file and size or
 * freshly loaded. render() then loads one glyph into the face's single slot, styles it there, and
 * copies the result out before another load overwrites it. Rasterisers on a shared face therefore
 * share that slot too, and must stay on one thread.
 */
#include "engine/gfx/glyph_rasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace engine::gfx {
namespace {

// FreeType counts in 64ths of a pixel here, so 416 is 6.5 pixels.
double from_26_6(FT_Pos v) {
    return static_cast<double>(v) / 64.0;
}

// Fonts made of bitmaps only come in fixed sizes: the nearest one is used.
bool choose_size(FT_Face face, int pixels) {
    // A width of 0 tells FreeType to use the same value as the height.
    if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0;
    if (face->num_fixed_sizes <= 0) return false;
    int best = 0;
    // A tie keeps the earlier size: for 14 pixels, a list of 12 and 16 gives 12.
    for (int i = 1; i < face->num_fixed_sizes; ++i)
        if (std::abs(face->available_sizes[i].height - pixels) <
            std::abs(face->available_sizes[best].height - pixels))
            best = i;
    return FT_Select_Size(face, best) == 0;
}

void copy_bitmap(const FT_GlyphSlot slot, RenderedGlyph& out) {
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO)
        return;  // colour: not drawn
    out.has_pixels = true;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    // The sign only tells which way the rows run in memory. The copy is always top row first, so
    // it keeps the bare stride.
    out.pitch = std::abs(bm.pitch);
    out.mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    out.rows.resize(static_cast<size_t>(out.pitch) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row =
            bm.pitch >= 0 ? bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch
                          : bm.buffer + static_cast<ptrdiff_t>(out.height - 1 - y) * -bm.pitch;
        std::memcpy(&out.rows[static_cast<size_t>(y) * out.pitch], row,
                    static_cast<size_t>(out.pitch));
    }
}

}  // namespace

struct GlyphRasteriser::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // The face goes first, because closing the library frees its faces as well. Either may still
    // be null when loading stopped halfway.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

std::shared_ptr<GlyphRasteriser::Face> load_face(const std::string& path, int pixels,
                                                 std::string& error) {
    // Owned from the start, so each early return below releases what was opened so far.
    auto loaded = std::make_shared<GlyphRasteriser::Face>();
    if (FT_Init_FreeType(&loaded->library) != 0) {
        error = "FreeType could not start";
        return nullptr;
    }
    if (FT_New_Face(loaded->library, path.c_str(), 0, &loaded->face) != 0) {
        error = "cannot read the font file " + path;
        return nullptr;
    }
    if (!choose_size(loaded->face, pixels)) {
        error = "the font " + path + " has no usable size";
        return nullptr;
    }
    return loaded;
}

// The faces the callers' rasterisers share, by file and size, for as long as one uses them.
std::shared_ptr<GlyphRasteriser::Face> shared_face(const std::string& path, int pixels,
                                                   std::string& error) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, std::weak_ptr<GlyphRasteriser::Face>> faces;
    // Held during the load as well, so two callers asking for the same font cannot both load it.
    // It does not cover later use of the face.
    std::lock_guard<std::mutex> lock(mutex);
    // A weak entry does not keep the face alive. Once the last rasteriser is gone the entry stays
    // but is expired, and the next request loads the file again.
    std::weak_ptr<GlyphRasteriser::Face>& known = faces[{path, pixels}];
    std::shared_ptr<GlyphRasteriser::Face> face = known.lock();
    // A failed load stores null, so the next call tries again and reports its own error.
    if (!face) known = face = load_face(path, pixels, error);
    return face;
}

}  // namespace

std::unique_ptr<GlyphRasteriser> GlyphRasteriser::open(const std::string& path,
                                                       const FontStyle& style, Thread thread,
                                                       std::string& error) {
    // 9 points give 12 pixels and 10 give 13; tiny sizes are raised to 1.
    int pixels = std::max(1, static_cast<int>(std::lround(style.points * 96.0 / 72.0)));
    std::shared_ptr<Face> face = thread == Thread::Callers ? shared_face(path, pixels, error)
                                                           : load_face(path, pixels, error);
    if (!face) return nullptr;
    return std::unique_ptr<GlyphRasteriser>(new GlyphRasteriser(std::move(face), style));
}

double GlyphRasteriser::ascender() const {
    // Rounded up to whole pixels, so 15.6 becomes 16 and the tallest part is not cut short.
    return std::ceil(from_26_6(face_->face->size->metrics.ascender));
}
double GlyphRasteriser::line_height() const {
    return std::ceil(from_26_6(face_->face->size->metrics.height));
}

RenderedGlyph GlyphRasteriser::render(char32_t code, bool with_pixels) {
    RenderedGlyph out;
    // Index 0 means that the font lacks the character; the result then goes back with found still
    // false.
    FT_UInt index = FT_Get_Char_Index(face_->face, code);
    // Hinted for and rendered to whole pixels, on or off: every font comes out as crisp as
    // pixel art at its size, beside the game's own pixel letters.
    if (index == 0 || FT_Load_Glyph(face_->face, index, FT_LOAD_TARGET_MONO) != 0) return out;
    FT_GlyphSlot slot = face_->face->glyph;
    // Both styles alter the loaded glyph, so they come before rendering. Bold also widens the
    // advance, which is why that is read afterwards.
    if (style_.bold) FT_GlyphSlot_Embolden(slot);
    if (style_.italic) FT_GlyphSlot_Oblique(slot);
    out.found = true;
    out.advance = std::round(from_26_6(slot->advance.x));
    // Measuring skips this step. If rendering fails, the glyph still counts as found and keeps its
    // advance, only without pixels.
    if (with_pixels && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0) copy_bitmap(slot, out);
    return out;
}

}  // namespace engine::gfx
