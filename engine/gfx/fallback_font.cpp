/*
 * Answers from the first font and asks a second one only for characters the first lacks. The
 * second is looked up by number in the FontCache on each request, so no pointer to it is kept. Its
 * glyphs are copied into moved_ and shifted there, leaving its own untouched.
 */
#include "engine/gfx/fallback_font.h"

#include <cmath>
#include <string>

#include "engine/gfx/font_cache.h"

namespace engine::gfx {

FallbackFont::FallbackFont(std::unique_ptr<Font> first, int fallback_number)
    : first_(std::move(first)), fallback_number_(fallback_number) {}

// A font that falls back on itself, even through others, has no fallback.
Font* FallbackFont::fallback() {
    // Ends a loop: if A falls back on B and B on A, A is asked again while its flag is up and
    // answers nullptr.
    if (asking_) return nullptr;
    Font* f = FontCache::get().font(fallback_number_);
    return f == this ? nullptr : f;
}

struct FallbackFont::Asking {
    explicit Asking(bool& flag) : flag_(flag) { flag_ = true; }
    ~Asking() { flag_ = false; }
    bool& flag_;
};

const Glyph* FallbackFont::glyph(char32_t code, bool with_pixels) {
    if (const Glyph* g = first_->glyph(code, with_pixels)) return g;
    Font* other = fallback();
    if (!other) return nullptr;
    // Raised only after fallback() has run, which would otherwise find the flag set and return
    // nullptr.
    Asking asking(asking_);
    const Glyph* g = other->glyph(code, with_pixels);
    if (!g) return nullptr;
    // Copied afresh each time, since an earlier copy may have been made without pixels.
    Glyph& moved = moved_[code];
    moved = *g;
    // Floor keeps the shift whole: line heights 16 and 21 give -2.5, so the glyph moves up 3.
    moved.top += std::floor((first_->line_height() - other->line_height()) / 2);
    return &moved;
}

void FallbackFont::prepare(std::u32string_view codes, bool with_pixels) {
    std::u32string missing;
    for (char32_t c : codes)
        if (!first_->glyph(c, false)) missing += c;
    Font* other = missing.empty() ? nullptr : fallback();
    if (!other) return;
    Asking asking(asking_);
    other->prepare(missing, with_pixels);
}

}  // namespace engine::gfx
