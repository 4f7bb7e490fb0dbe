#pragma once
// Pages of rendered glyphs, filled on demand by shelves. The pixels live in
// memory, so fonts work without a GPU; the renderer uploads the rows that changed.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::gfx {

// One byte of coverage a pixel; the renderer shows it as white with that alpha.
struct AtlasPage {
    // Every page is held twice, here and by the GPU, from its first glyph on: a small page
    // holds the glyphs of a play in one language (about 1,500 Chinese ones) and opens the
    // next only when they are more.
    static constexpr int kSize = 512;
    std::vector<std::uint8_t> coverage =
        std::vector<std::uint8_t>(static_cast<std::size_t>(kSize) * kSize, 0);
    // Rows written since the last upload, as [dirty_top, dirty_bottom).
    int dirty_top = 0, dirty_bottom = 0;
};

// Coverage of one glyph: 8-bit grey or 1-bit mono rows, as the rasteriser gives them.
struct CoverageBitmap {
    int width = 0, height = 0, pitch = 0;
    bool mono = false;
    const std::uint8_t* rows = nullptr;
};

class GlyphAtlas {
public:
    // Copies the coverage in; false when it cannot fit a page at all.
    bool place(const CoverageBitmap& bitmap, int& page, int& x, int& y);
    AtlasPage& page(int index) { return pages_[static_cast<std::size_t>(index)]; }
    int page_count() const { return static_cast<int>(pages_.size()); }

private:
    struct Shelf {
        int page, y, height, used_width;
    };
    bool find_room(int w, int h, int& page, int& x, int& y);
    std::vector<AtlasPage> pages_;
    std::vector<Shelf> shelves_;
    int open_page_bottom_ = 0;  // where the next shelf of the last page starts
};

}  // namespace engine::gfx
