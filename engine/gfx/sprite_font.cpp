#include "engine/gfx/sprite_font.h"

#include "engine/data/utf8.h"

namespace engine::gfx {

Glyph SpriteFont::frame_glyph(const Sprite& sprite, const SpriteFrame& frame, const InkBox* ink,
                              const FontAsset& font) const {
    int first = 0, last = sprite.width - 1;
    if (font.proportional && ink) {
        if (ink->empty()) {  // an empty frame is a space, as wide as half the widest glyph, with no
                             // pixels
            const int half_cell = (sprite.width + 1) / 2;  // in whole pixels
            Glyph space;
            space.advance = half_cell + font.separation;
            space.rendered = true;
            return space;
        }
        first = ink->left, last = ink->right;
    }
    // The pixel box keeps only the rows with ink, so a glyph's box is what a player sees of it;
    // the line still steps by the whole cell. A frame without ink keeps its last row.
    int top = 0, bottom = sprite.height - 1;
    if (ink && ink->empty())
        top = bottom;
    else if (ink)
        top = ink->top, bottom = ink->bottom;
    Glyph g;
    g.width = last - first + 1;
    g.top = top;
    g.height = bottom - top + 1;
    g.advance = g.width + font.separation;
    g.texture = {TextureRef::Kind::AssetPage, frame.page};
    g.page_x = frame.x + first;
    g.page_y = frame.y + top;
    g.rendered = true;
    return g;
}

SpriteFont::SpriteFont(const FontAsset& font, const Sprite& sprite) : line_height_(sprite.height) {
    std::u32string map = decode_utf8(font.string_map);
    for (size_t i = 0; i < sprite.frames.size(); ++i) {
        char32_t code = map.empty() ? static_cast<char32_t>(font.first + static_cast<int>(i))
                                    : (i < map.size() ? map[i] : 0);
        if (code == 0) break;
        const InkBox* ink = i < sprite.frame_ink.size() ? &sprite.frame_ink[i] : nullptr;
        glyphs_.emplace(code, frame_glyph(sprite, sprite.frames[i], ink, font));
    }
    if (!glyphs_.count(U' ')) {
        Glyph space;
        space.advance = sprite.width + font.separation;
        space.rendered = true;
        glyphs_.emplace(U' ', space);
    }
}

const Glyph* SpriteFont::glyph(char32_t code, bool) {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace engine::gfx
