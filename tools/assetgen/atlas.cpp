#include "atlas.h"

#include <algorithm>
#include <map>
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

// Orders pictures by their pixels, so that frames alike can be found.
struct ByPixels {
    bool operator()(const Image* a, const Image* b) const {
        if (a->width() != b->width()) return a->width() < b->width();
        if (a->height() != b->height()) return a->height() < b->height();
        return a->rgba() < b->rgba();
    }
};

struct Shelves {
    std::vector<FramePlace> places;  // per item
    std::vector<PageCursor> pages;

    long long area() const {
        long long a = 0;
        for (const PageCursor& c : pages)
            a += static_cast<long long>(std::max(1, c.used_width)) * std::max(1, c.used_height);
        return a;
    }
};

// Shelves of pages `page_width` wide, the items in their order.
Shelves pack_shelves(const std::vector<Item>& items, int page_width) {
    Shelves s;
    s.pages.resize(1);
    for (const Item& it : items) {
        PageCursor* c = &s.pages.back();
        if (c->x + it.width > page_width) {
            c->shelf_y += c->shelf_height + kPadding;
            c->x = 0, c->shelf_height = 0;
        }
        if (c->shelf_y + it.height > kPageSize) {
            s.pages.emplace_back();
            c = &s.pages.back();
        }
        s.places.push_back({static_cast<int>(s.pages.size()) - 1, c->x, c->shelf_y});
        c->shelf_height = std::max(c->shelf_height, it.height);
        c->x += it.width + kPadding;
        c->used_width = std::max(c->used_width, c->x);
        c->used_height = std::max(c->used_height, c->shelf_y + it.height);
    }
    return s;
}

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
    // A frame that repeats one already packed (an animation holding a pose) shares its place.
    auto image_of = [&](const Item& it) { return &sprites[it.sprite].frames[it.frame]; };
    std::map<const Image*, size_t, ByPixels> first_alike;
    std::vector<Item> unique;
    std::vector<size_t> packed_as;  // per item, its place among the unique ones
    for (const Item& it : items) {
        auto [alike, first] = first_alike.emplace(image_of(it), unique.size());
        if (first) unique.push_back(it);
        packed_as.push_back(alike->second);
    }
    // The page width whose shelves need the fewest pages (each page is one more texture a frame
    // switches between) and on them the fewest pixels; the narrowest of equals.
    int widest = 1;
    for (const Item& it : unique) widest = std::max(widest, it.width);
    auto cost = [](const Shelves& s) { return std::pair(s.pages.size(), s.area()); };
    Shelves best = pack_shelves(unique, kPageSize);
    for (int width = widest; width < kPageSize; ++width) {
        Shelves s = pack_shelves(unique, width);
        if (cost(s) < cost(best)) best = std::move(s);
    }
    for (size_t i = 0; i < items.size(); ++i)
        atlas.places[items[i].sprite][items[i].frame] = best.places[packed_as[i]];
    for (const PageCursor& c : best.pages)
        atlas.pages.emplace_back(std::max(1, c.used_width), std::max(1, c.used_height));
    for (size_t u = 0; u < unique.size(); ++u) {
        const FramePlace& p = best.places[u];
        atlas.pages[p.page].draw(*image_of(unique[u]), p.x, p.y);
    }
    return atlas;
}

}  // namespace assetgen
