#pragma once
// A font drawn from a sprite: one glyph a frame, for the characters of its string
// map (or for consecutive codes from its first one). Proportional fonts advance by
// each frame's opaque width (a blank frame by half the sprite's), others by the
// sprite's width; both add the separation. The frames' ink is what the asset tables
// measured at load, as the pages let their pixels go once the GPU has them.

#include <unordered_map>

#include "engine/assets/assets.h"
#include "engine/gfx/font.h"

namespace engine::gfx {

class SpriteFont : public Font {
public:
    SpriteFont(const FontAsset& font, const Sprite& sprite);
    const Glyph* glyph(char32_t code, bool with_pixels) override;
    double line_height() const override { return line_height_; }

private:
    // ink is nullptr when the frames were not measured: whole cells then.
    Glyph frame_glyph(const Sprite& sprite, const SpriteFrame& frame, const InkBox* ink,
                      const FontAsset& font) const;
    std::unordered_map<char32_t, Glyph> glyphs_;
    double line_height_ = 0;
};

}  // namespace engine::gfx
