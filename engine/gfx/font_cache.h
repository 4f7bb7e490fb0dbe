#pragma once
// Fonts by asset number, opened the first time they are used and opened again
// when the asset behind a number changes. Without a usable font the engine's
// default font is used, so text is never silently lost.

#include <map>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/gfx/font.h"
#include "engine/gfx/glyph_atlas.h"

namespace engine::gfx {

class FontCache {
public:
    static FontCache& get();

    // nullptr only when neither the font nor the default font can be used.
    Font* font(int number);
    GlyphAtlas& atlas() { return atlas_; }

private:
    struct Entry {
        FontAsset asset;
        unsigned sprite_generation = 0;
        std::unique_ptr<Font> font;  // null when it could not be opened
    };
    FontCache() = default;
    std::unique_ptr<Font> open(const FontAsset& asset, std::string& error);
    Font* default_font();

    GlyphAtlas atlas_;
    std::map<int, Entry> entries_;
    std::unique_ptr<Font> default_;
    bool default_tried_ = false;
};

}  // namespace engine::gfx
