/*
 * Rasterises glyphs on demand, keeps their metrics by code point and places their pixels in the
 * shared atlas. Both glyph() and prepare() ask needs() what is still to be done and pass the
 * results to store(). For large batches prepare() splits the rendering among threads, each with
 * its own rasteriser. The glyph maps and the atlas are changed only on the calling thread.
 */
#include "engine/gfx/freetype_font.h"

#include <algorithm>
#include <thread>
#include <unordered_set>

namespace engine::gfx {
namespace {

// Below this many new glyphs, starting threads costs more than it saves.
constexpr size_t kParallelFrom = 32;
constexpr size_t kMostThreads = 8;

size_t thread_count() {
    // hardware_concurrency may return 0 when the count is unknown. One core still gives 1 thread,
    // 6 give 3 and 32 are held to 8.
    size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<size_t>(cores / 2, 1, kMostThreads);
}

}  // namespace

std::unique_ptr<FreeTypeFont> FreeTypeFont::open(const std::string& path, const FontStyle& style,
                                                 GlyphAtlas& atlas, std::string& error) {
    auto first = GlyphRasteriser::open(path, style, GlyphRasteriser::Thread::Callers, error);
    if (!first) return nullptr;
    return std::unique_ptr<FreeTypeFont>(new FreeTypeFont(std::move(first), path, style, atlas));
}

FreeTypeFont::FreeTypeFont(std::unique_ptr<GlyphRasteriser> first, const std::string& path,
                           const FontStyle& style, GlyphAtlas& atlas)
    : path_(path), style_(style), atlas_(atlas) {
    ascender_ = first->ascender();
    line_height_ = first->line_height();
    rasterisers_.push_back(std::move(first));
}

// A glyph known only by its advance is wanted again once pixels are asked for. A character the
// font lacks never is.
bool FreeTypeFont::needs(char32_t code, bool with_pixels) const {
    if (missing_.count(code)) return false;
    auto it = glyphs_.find(code);
    return it == glyphs_.end() || (with_pixels && !it->second.rendered);
}

const Glyph* FreeTypeFont::store(char32_t code, const RenderedGlyph& r) {
    if (!r.found) {
        missing_[code] = true;
        return nullptr;
    }
    Glyph& g = glyphs_[code];
    g.advance = r.advance;
    // Leaves rendered false, so that needs() asks again when the pixels are wanted.
    if (!r.has_pixels) return &g;
    g.left = r.left;
    // Turns a height above the baseline into a distance below the top of the line: ascender 15 and
    // top 11 give 4.
    g.top = ascender_ - r.top;
    g.width = r.width;
    g.height = r.height;
    g.rendered = true;
    CoverageBitmap cov{r.width, r.height, r.pitch, r.mono, r.rows.data()};
    int page = 0;
    // An empty glyph or a failed placement gets no texture here, yet counts as rendered and is not
    // tried again.
    if (r.width > 0 && r.height > 0 && atlas_.place(cov, page, g.page_x, g.page_y))
        g.texture = {TextureRef::Kind::AtlasPage, page};
    return &g;
}

const Glyph* FreeTypeFont::glyph(char32_t code, bool with_pixels) {
    if (!needs(code, with_pixels)) {
        auto it = glyphs_.find(code);
        return it == glyphs_.end() ? nullptr : &it->second;
    }
    // The first rasteriser was opened for the calling thread, and share 0 in prepare() uses it
    // too.
    return store(code, rasterisers_[0]->render(code, with_pixels));
}

// A worker's own face, opened the first time it is wanted; nullptr if it cannot be.
GlyphRasteriser* FreeTypeFont::worker(size_t i) {
    // Opens every rasteriser up to i. Those opened before a failure are kept, so prepare() can
    // settle for fewer threads.
    while (rasterisers_.size() <= i) {
        std::string error;
        auto r = GlyphRasteriser::open(path_, style_, GlyphRasteriser::Thread::OwnThread, error);
        if (!r) return nullptr;
        rasterisers_.push_back(std::move(r));
    }
    return rasterisers_[i].get();
}

void FreeTypeFont::prepare(std::u32string_view codes, bool with_pixels) {
    std::vector<char32_t> wanted;
    std::unordered_set<char32_t> seen;
    for (char32_t c : codes)
        if (needs(c, with_pixels) && seen.insert(c).second) wanted.push_back(c);
    // 31 new glyphs stay on this thread, while 32 may be shared out. All workers are opened before
    // any thread starts, because opening one grows rasterisers_, which the threads read.
    size_t threads = wanted.size() >= kParallelFrom ? thread_count() : 1;
    while (threads > 1 && !worker(threads - 1)) --threads;
    // Sized beforehand, so that each thread writes its own elements and needs no lock.
    std::vector<RenderedGlyph> rendered(wanted.size());
    auto render_share = [&](size_t share) {
        // Shares interleave: with 3 threads, share 1 renders glyphs 1, 4, 7 and so on.
        for (size_t i = share; i < wanted.size(); i += threads)
            rendered[i] = rasterisers_[share]->render(wanted[i], with_pixels);
    };
    std::vector<std::thread> pool;
    for (size_t share = 1; share < threads; ++share) pool.emplace_back(render_share, share);
    render_share(0);
    for (std::thread& t : pool) t.join();
    // Stored only after every thread has joined, as store() changes the maps and the atlas without
    // a lock.
    for (size_t i = 0; i < wanted.size(); ++i) store(wanted[i], rendered[i]);
}

}  // namespace engine::gfx
