#pragma once
// A font that draws what it has and hands every other character to a second font:
// pixel letters of our own beside a large bitmap font for the rest of Unicode. The
// second font's glyphs are centred on the first one's line.

#include <memory>
#include <unordered_map>

#include "engine/gfx/font.h"

namespace engine::gfx {

class FallbackFont : public Font {
public:
    // fallback_number is a font asset, looked up afresh each time, so it may change.
    FallbackFont(std::unique_ptr<Font> first, int fallback_number);
    const Glyph* glyph(char32_t code, bool with_pixels) override;
    void prepare(std::u32string_view codes, bool with_pixels) override;
    double line_height() const override { return first_->line_height(); }

private:
    struct Asking;
    Font* fallback();
    std::unique_ptr<Font> first_;
    int fallback_number_;
    std::unordered_map<char32_t, Glyph> moved_;  // the fallback's glyphs, shifted onto our line
    bool asking_ = false;
};

}  // namespace engine::gfx
