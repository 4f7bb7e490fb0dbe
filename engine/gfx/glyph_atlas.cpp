/*
 * Packs glyph bitmaps into pages by rows of similar height. place() refuses what is larger than a
 * page before find_room() books a spot, since the search itself would open a page for any size. It
 * then copies the pixels as one byte each and widens the page's range of changed rows. Booked room
 * is not given back.
 */
#include "engine/gfx/glyph_atlas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine::gfx {
namespace {

// Added to the right and below only, so a 7 by 9 glyph books 8 by 10.
constexpr int kPadding = 1;  // keeps neighbours out of each other under filtering

std::uint8_t coverage_at(const CoverageBitmap& mono, int x, int y) {
    const std::uint8_t* row = mono.rows + static_cast<std::ptrdiff_t>(y) * mono.pitch;
    // The leftmost pixel is the highest bit: x = 10 tests 0x20 in byte 1.
    return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
}

}  // namespace

bool GlyphAtlas::find_room(int w, int h, int& page, int& x, int& y) {
    // Shelves of earlier pages are tried too. A height of 10 fits shelves 10 to 20 high.
    for (Shelf& s : shelves_) {
        // A shelf much taller than the glyph would waste its height.
        if (h <= s.height && h * 2 >= s.height && s.used_width + w <= AtlasPage::kSize) {
            page = s.page, x = s.used_width, y = s.y;
            s.used_width += w;
            return true;
        }
    }
    if (pages_.empty() || open_page_bottom_ + h > AtlasPage::kSize) {
        pages_.emplace_back();
        open_page_bottom_ = 0;
    }
    int last = page_count() - 1;
    shelves_.push_back({last, open_page_bottom_, h, w});
    open_page_bottom_ += h;
    page = last, x = 0, y = shelves_.back().y;
    return true;
}

bool GlyphAtlas::place(const CoverageBitmap& bitmap, int& page, int& x, int& y) {
    int w = bitmap.width + kPadding, h = bitmap.height + kPadding;
    if (w > AtlasPage::kSize || h > AtlasPage::kSize) return false;
    find_room(w, h, page, x, y);
    // Taken after find_room(), which may add a page and so move the others in memory.
    AtlasPage& p = pages_[static_cast<size_t>(page)];
    for (int row = 0; row < bitmap.height; ++row) {
        std::uint8_t* out = &p.coverage[static_cast<size_t>(y + row) * AtlasPage::kSize + x];
        if (!bitmap.mono) {
            std::memcpy(out, bitmap.rows + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                        static_cast<size_t>(bitmap.width));
            continue;
        }
        for (int col = 0; col < bitmap.width; ++col) out[col] = coverage_at(bitmap, col, row);
    }
    // An empty range starts at this glyph; otherwise the minimum with an old top of 0 would mark
    // all rows above it.
    if (p.dirty_top == p.dirty_bottom) p.dirty_top = y, p.dirty_bottom = y;
    p.dirty_top = std::min(p.dirty_top, y);
    p.dirty_bottom = std::max(p.dirty_bottom, y + bitmap.height);
    return true;
}

}  // namespace engine::gfx
