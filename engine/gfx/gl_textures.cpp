/*
 * Turns a texture reference into a GL texture name, making or refreshing the texture on demand.
 * Asset pages and atlas pages have separate tables keyed by page index: the first are checked by
 * generation and revision, the second by the range of rows changed since the last upload. An asset
 * texture comes from the warm-up if it has one, else from the page's pixels, and keep() records it
 * either way.
 */
#include "engine/gfx/gl_textures.h"

#include "engine/assets/assets.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/gl_warm_up.h"

namespace engine::gfx {

// Null pixels reserve storage without filling it. The texture is left bound on return, which the
// warm-up relies on when it then sends the rows in bands.
GLuint make_page_texture(int w, int h, const std::uint8_t* pixels, bool smooth, bool coverage) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are packed without padding; at GL's default alignment of 4, a coverage row 3 bytes wide
    // would be read as 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        const GLint white_alpha[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_alpha);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // The default minifying filter needs mipmaps, and with none uploaded the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GlTextures::~GlTextures() {
    release_all(asset_pages_);
    release_all(atlas_pages_);
}

void GlTextures::release_all(std::unordered_map<int, Entry>& table) {
    for (auto& [index, e] : table) glDeleteTextures(1, &e.texture);
    table.clear();
}

GLuint GlTextures::get(const TextureRef& ref) {
    switch (ref.kind) {
        case TextureRef::Kind::AssetPage: return asset_page(ref.index);
        case TextureRef::Kind::AtlasPage: return atlas_page(ref.index);
        default: break;
    }
    return 0;
}

// Sprites added or deleted may have given pages new pixels, or taken pages away (the tables
// cleared): those textures go, and every other stays.
void GlTextures::forget_stale_pages() {
    const Assets& assets = Assets::get();
    for (auto it = asset_pages_.begin(); it != asset_pages_.end();) {
        const TexturePage* page = assets.page(it->first);
        if (page && page->revision == it->second.revision) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        it = asset_pages_.erase(it);
    }
}

// The texture must already hold its pixels, since the page's copy is released here.
void GlTextures::keep(int index, GLuint texture, unsigned revision) {
    asset_pages_[index] = {texture, revision};
    Assets::get().release_page_pixels(index);
}

GLuint GlTextures::asset_page(int index) {
    Assets& assets = Assets::get();
    // The whole table is scanned only when the generation has moved.
    if (assets.generation() != asset_generation_) {
        forget_stale_pages();
        asset_generation_ = assets.generation();
    }
    const TexturePage* page = assets.page(index);
    if (!page || page->width <= 0 || page->height <= 0) return 0;
    // Looked up before the pixel count is checked: a page whose pixels were released still has its
    // texture.
    auto known = asset_pages_.find(index);
    if (known != asset_pages_.end() && known->second.revision == page->revision)
        return known->second.texture;
    if (page->rgba.size() < static_cast<size_t>(page->width) * page->height * 4) return 0;
    if (known != asset_pages_.end()) glDeleteTextures(1, &known->second.texture);
    // May block until the warm-up's upload of this page arrives; 0 means it has none for this
    // revision.
    GLuint id = warm_up_.take_page(index, page->revision);
    if (!id)
        id = make_page_texture(page->width, page->height, page->rgba.data(), page->smooth, false);
    keep(index, id, page->revision);
    return id;
}

void GlTextures::take_warmed_pages() {
    const Assets& assets = Assets::get();
    for (int index : warm_up_.planned_pages()) {
        const TexturePage* page = assets.page(index);
        // Taking a page already in the table would overwrite its entry and leak the texture there.
        if (!page || asset_pages_.count(index)) continue;
        if (GLuint id = warm_up_.take_page(index, page->revision)) keep(index, id, page->revision);
    }
}

GLuint GlTextures::atlas_page(int index) {
    GlyphAtlas& atlas = FontCache::get().atlas();
    if (index < 0 || index >= atlas.page_count()) return 0;
    AtlasPage& page = atlas.page(index);
    // Adds an empty entry on first use, whose texture of 0 leads to a full upload.
    Entry& e = atlas_pages_[index];
    if (!e.texture) {
        e.texture = make_page_texture(AtlasPage::kSize, AtlasPage::kSize, page.coverage.data(),
                                      false, true);
    } else if (page.dirty_bottom > page.dirty_top) {
        // Only changed rows are sent: top 10 and bottom 14 send 4 rows, read from byte 10 * kSize.
        glBindTexture(GL_TEXTURE_2D, e.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.dirty_top, AtlasPage::kSize,
                        page.dirty_bottom - page.dirty_top, GL_RED, GL_UNSIGNED_BYTE,
                        &page.coverage[static_cast<size_t>(page.dirty_top) * AtlasPage::kSize]);
    }
    // Both paths have sent the changed rows, so the range is emptied, or they would be sent again
    // on each call.
    page.dirty_top = page.dirty_bottom = 0;
    return e.texture;
}

}  // namespace engine::gfx
