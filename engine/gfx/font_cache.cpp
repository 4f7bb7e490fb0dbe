/*
 * Turns a font number into an open Font: a sprite font, wrapped when its asset names a fallback,
 * or a FreeType font that shares the cache's glyph atlas. Each call to font() compares the asset
 * kept in the entry with the current one and opens the font again if they differ. Numbers without
 * an asset, and fonts that failed to open, lead to the default font.
 */
#include "engine/gfx/font_cache.h"

#include <cstdio>

#include "engine/gfx/fallback_font.h"
#include "engine/gfx/freetype_font.h"
#include "engine/gfx/sprite_font.h"

namespace engine::gfx {
namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A field missing here can change without the font being reopened, so add any new one that affects
// drawing. The name is left out, as it only appears in messages.
bool same_font(const FontAsset& a, const FontAsset& b) {
    return a.file == b.file && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.sprite == b.sprite && a.string_map == b.string_map &&
           a.proportional == b.proportional && a.separation == b.separation && a.first == b.first &&
           a.fallback == b.fallback;
}

std::string resolve(const std::string& file) {
    // With the asset folder "/game", "a.ttf" becomes "/game/a.ttf". Absolute paths stay as they
    // are.
    if (file.empty() || file[0] == '/' || Assets::get().dir().empty()) return file;
    return Assets::get().dir() + "/" + file;
}

}  // namespace

FontCache& FontCache::get() {
    static FontCache cache;
    return cache;
}

std::unique_ptr<Font> FontCache::open(const FontAsset& asset, std::string& error) {
    if (asset.sprite >= 0) {
        const Sprite* s = Assets::get().sprite(asset.sprite);
        if (!s || s->frames.empty()) {
            error = "its sprite " + std::to_string(asset.sprite) + " does not exist";
            return nullptr;
        }
        auto font = std::make_unique<SpriteFont>(asset, *s);
        if (asset.fallback < 0) return font;
        return std::make_unique<FallbackFont>(std::move(font), asset.fallback);
    }
    return FreeTypeFont::open(resolve(asset.file), {asset.size, asset.bold, asset.italic}, atlas_,
                              error);
}

Font* FontCache::default_font() {
    if (!default_tried_) {
        // Set before the attempt, so a failure is reported once and not tried again.
        default_tried_ = true;
        FontAsset asset;
        asset.file = kDefaultFontFile;
        std::string error;
        default_ = open(asset, error);
        if (!default_) std::fprintf(stderr, "gfx: no default font: %s\n", error.c_str());
    }
    return default_.get();
}

Font* FontCache::font(int number) {
    const FontAsset* asset = Assets::get().font(number);
    if (!asset) return default_font();
    // A sprite font is built from its sprite, so it is reopened when the assets' generation moves
    // on. Other fonts use a constant 0 and ignore that.
    unsigned generation = asset->sprite >= 0 ? Assets::get().generation() : 0;
    auto it = entries_.find(number);
    if (it == entries_.end() || !same_font(it->second.asset, *asset) ||
        it->second.sprite_generation != generation) {
        std::string error;
        // A failed open is stored as well, with a null font, so it is not retried or reported on
        // every call.
        Entry e{*asset, generation, open(*asset, error)};
        if (!e.font)
            std::fprintf(stderr, "gfx: font %d (%s) cannot be used: %s\n", number,
                         asset->name.c_str(), error.c_str());
        // Replacing an entry destroys its old Font, so a pointer from font() must not be kept
        // across later calls.
        it = entries_.insert_or_assign(number, std::move(e)).first;
    }
    return it->second.font ? it->second.font.get() : default_font();
}

}  // namespace engine::gfx
