#pragma once
// GL textures for the asset tables' pages and the glyph atlas, made the first
// time a page is drawn and made again when its pixels change. A page of the
// asset tables is known by its index and revision; when sprites are added or
// removed the tables may have been rebuilt, so every page is looked at afresh.

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/gfx/font.h"

namespace engine::gfx {

struct BoundTexture {
    GLuint id = 0;
    int width = 0, height = 0;
};

// A texture as the cache makes them: RGBA pages, or coverage pages that read as white with the
// coverage as alpha; nearest or smooth filtering, clamped to the edge.
GLuint make_page_texture(int width, int height, const std::uint8_t* pixels, bool smooth, bool coverage);

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // id 0 when there is no such page or it has no pixels.
    BoundTexture get(const TextureRef& ref);

private:
    struct Entry {
        BoundTexture texture;
        unsigned revision = 0;  // of an asset page
    };
    BoundTexture asset_page(int index);
    BoundTexture atlas_page(int index);
    void release_all(std::unordered_map<int, Entry>& table);

    std::unordered_map<int, Entry> asset_pages_, atlas_pages_;
    unsigned asset_generation_ = 0;
};

}  // namespace engine::gfx
