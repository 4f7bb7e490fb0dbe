#pragma once
// The texture cache: GL textures for the asset tables' pages and the glyph atlas, made the first
// time a page is drawn (or taken from the warm-up). An asset page is made again only when it
// takes new pixels (a new revision), and once its texture is made the page lets its own copy of
// the pixels go. A glyph page takes up the rows rendered since it was last sent.

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/gfx/texture_ref.h"

namespace engine::gfx {

class GlWarmUp;

// RGBA pages, or coverage pages that read as white with the coverage as alpha; nearest or
// smooth filtering, clamped to the edge.
GLuint make_page_texture(int width, int height, const std::uint8_t* pixels, bool smooth,
                         bool coverage);

class GlTextures {
public:
    explicit GlTextures(GlWarmUp& warm_up) : warm_up_(warm_up) {}
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // 0 when there is no such page or it has no pixels.
    GLuint get(const TextureRef& ref);
    // Takes over what the warm-up uploaded, once it is done.
    void take_warmed_pages();

private:
    struct Entry {
        GLuint texture = 0;
        unsigned revision = 0;  // of an asset page
    };
    GLuint asset_page(int index);
    GLuint atlas_page(int index);
    void keep(int index, GLuint texture, unsigned revision);
    void forget_stale_pages();
    void release_all(std::unordered_map<int, Entry>& table);

    GlWarmUp& warm_up_;
    std::unordered_map<int, Entry> asset_pages_, atlas_pages_;
    unsigned asset_generation_ = 0;
};

}  // namespace engine::gfx
