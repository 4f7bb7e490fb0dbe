#include "engine/gfx/sprite_font.h"

#include "engine/data/utf8.h"

namespace engine::gfx {
namespace {

bool column_has_pixels(const TexturePage& page, const SpriteFrame& f, int height, int column) {
    for (int y = 0; y < height; ++y) {
        int px = f.x + column, py = f.y + y;
        if (px >= page.width || py >= page.height) return false;
        if (page.rgba[(static_cast<size_t>(py) * page.width + px) * 4 + 3] != 0) return true;
    }
    return false;
}

bool row_has_pixels(const TexturePage& page, const SpriteFrame& f, int first, int last, int row) {
    for (int x = first; x <= last; ++x) {
        int px = f.x + x, py = f.y + row;
        if (px >= page.width || py >= page.height) return false;
        if (page.rgba[(static_cast<size_t>(py) * page.width + px) * 4 + 3] != 0) return true;
    }
    return false;
}

}  // namespace

Glyph SpriteFont::frame_glyph(const Sprite& sprite, const SpriteFrame& frame,
                              const TexturePage* page, const FontAsset& font) const {
    int first = 0, last = sprite.width - 1;
    if (font.proportional && page) {
        while (first <= last && !column_has_pixels(*page, frame, sprite.height, first)) ++first;
        while (last >= first && !column_has_pixels(*page, frame, sprite.height, last)) --last;
        if (first > last) {  // an empty frame is a space, as wide as half the widest glyph, with no pixels
            Glyph space;
            space.advance = (sprite.width + 1) / 2 + font.separation;
            space.rendered = true;
            return space;
        }
    }
    // The pixel box keeps only the rows with ink, so a glyph's box is what a player sees of it;
    // the line still steps by the whole cell.
    int top = 0, bottom = sprite.height - 1;
    if (page) {
        while (top < bottom && !row_has_pixels(*page, frame, first, last, top)) ++top;
        while (bottom > top && !row_has_pixels(*page, frame, first, last, bottom)) --bottom;
    }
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

SpriteFont::SpriteFont(const FontAsset& font, const Sprite& sprite, const Assets& assets)
    : line_height_(sprite.height) {
    std::u32string map = decode_utf8(font.string_map);
    for (size_t i = 0; i < sprite.frames.size(); ++i) {
        char32_t code = map.empty() ? static_cast<char32_t>(font.first + static_cast<int>(i))
                                    : (i < map.size() ? map[i] : 0);
        if (code == 0) break;
        const SpriteFrame& f = sprite.frames[i];
        glyphs_.emplace(code, frame_glyph(sprite, f, assets.page(f.page), font));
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
