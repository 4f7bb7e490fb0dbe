#include "atlas.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "source_error.h"

namespace assetgen {
namespace {

// One clear pixel between frames, so a frame drawn with filtering never picks up its neighbour.
constexpr int kPadding = 1;

struct Item {
    int sprite, frame, width, height;
};

struct PageCursor {
    int shelf_y = 0, shelf_height = 0, x = 0;
    int used_width = 0, used_height = 0;
};

}  // namespace

Atlas pack_atlas(const std::vector<SpriteDef>& sprites) {
    std::vector<Item> items;
    Atlas atlas;
    for (size_t s = 0; s < sprites.size(); ++s) {
        const SpriteDef& sp = sprites[s];
        if (sp.width + kPadding > kPageSize || sp.height + kPadding > kPageSize)
            throw SourceError(sp.name + " is larger than a texture page");
        atlas.places.emplace_back(sp.frames.size());
        for (size_t f = 0; f < sp.frames.size(); ++f)
            items.push_back({static_cast<int>(s), static_cast<int>(f), sp.width, sp.height});
    }
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return std::tuple(-a.height, -a.width, sprites[a.sprite].number, a.frame) <
               std::tuple(-b.height, -b.width, sprites[b.sprite].number, b.frame);
    });
    std::vector<PageCursor> cursors(1);
    for (const Item& it : items) {
        PageCursor* c = &cursors.back();
        if (c->x + it.width > kPageSize) {
            c->shelf_y += c->shelf_height + kPadding;
            c->x = 0, c->shelf_height = 0;
        }
        if (c->shelf_y + it.height > kPageSize) {
            cursors.emplace_back();
            c = &cursors.back();
        }
        atlas.places[it.sprite][it.frame] = {static_cast<int>(cursors.size()) - 1, c->x,
                                             c->shelf_y};
        c->shelf_height = std::max(c->shelf_height, it.height);
        c->x += it.width + kPadding;
        c->used_width = std::max(c->used_width, c->x);
        c->used_height = std::max(c->used_height, c->shelf_y + it.height);
    }
    for (const PageCursor& c : cursors)
        atlas.pages.emplace_back(std::max(1, c.used_width), std::max(1, c.used_height));
    for (const Item& it : items) {
        const FramePlace& p = atlas.places[it.sprite][it.frame];
        atlas.pages[p.page].draw(sprites[it.sprite].frames[it.frame], p.x, p.y);
    }
    return atlas;
}

}  // namespace assetgen
