/*
 * Measures how clearly the soul shows in a screenshot. The soul's collision mask gives the pixels
 * of its shape, and its sprite and tint give the colour to expect. The shape is then laid over the
 * picture at each small offset, and the placement showing most of that colour is kept, together
 * with the count of surrounding pixels that differ enough from it. Missing data at any stage gives
 * an empty result, which does not count as standing out.
 */
#include "tests/support/soul_contrast.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle_soul.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/collision.h"

namespace {

constexpr int kSearch = 6;       // pixels the heart may stand off the soul's place in the picture
constexpr int kSameColour = 24;  // a heart pixel within this of the heart's colour counts as seen

// The sum over three channels, 0 to 765; both limits it is held against are on this scale, not per
// channel.
int difference(int a, int b) {
    return std::abs(red_of(a) - red_of(b)) + std::abs(green_of(a) - green_of(b)) +
           std::abs(blue_of(a) - blue_of(b));
}

// A page with its pixels. The asset tables let a page's pixels go once the GPU holds them, so the
// generated pages are read again from the asset folder, once, into tables of their own.
const engine::TexturePage* page_with_pixels(int index) {
    const engine::TexturePage* live = engine::Assets::get().page(index);
    if (live && !live->rgba.empty()) return live;
    static engine::Assets copy;
    // Loaded once per process, and a failure is remembered as well, so later calls return null
    // without trying again.
    static const bool loaded = [] {
        std::string error;
        return copy.load(engine::Assets::get().dir(), error);
    }();
    const engine::TexturePage* page = loaded ? copy.page(index) : nullptr;
    return page && !page->rgba.empty() ? page : nullptr;
}

// The colour of the middle texel of the sprite's still frame under the soul's tint.
int heart_colour(const battle_soul& soul) {
    const engine::Sprite* sprite = engine::Assets::get().sprite(soul.sprite_index);
    if (!sprite || sprite->frames.empty()) return -1;
    const engine::SpriteFrame& frame = sprite->frames[0];
    const engine::TexturePage* page = page_with_pixels(frame.page);
    if (!page) return -1;
    // The frame's place on its page plus half the sprite's size: a sprite 16 wide at x 100 is
    // sampled at x 108.
    const int px = frame.x + sprite->width / 2, py = frame.y + sprite->height / 2;
    const std::uint8_t* t =
        &page->rgba[(static_cast<size_t>(py) * page->width + static_cast<size_t>(px)) * 4];
    // The tint scales each channel: a texel channel of 200 under a tint of 128 gives 200 * 128 /
    // 255 = 100.
    const int tint = static_cast<int>(soul.image_blend);
    return engine::gfx::make_color(t[0] * red_of(tint) / 255, t[1] * green_of(tint) / 255,
                                   t[2] * blue_of(tint) / 255);
}

// The pixels whose centres lie in the soul's mask, as (x, y) pairs in the room.
std::vector<std::pair<int, int>> shape_pixels(const battle_soul& soul) {
    std::vector<std::pair<int, int>> pixels;
    engine::Shape shape;
    if (!engine::shape_of(soul, soul.x, soul.y, shape)) return pixels;
    // The casts drop fractions, so the scan reaches one pixel past the box on every side and
    // leaves the decision to the mask.
    for (int y = static_cast<int>(shape.box.top) - 1; y <= static_cast<int>(shape.box.bottom) + 1;
         ++y)
        for (int x = static_cast<int>(shape.box.left) - 1;
             x <= static_cast<int>(shape.box.right) + 1; ++x)
            if (shape.contains(x + 0.5, y + 0.5)) pixels.emplace_back(x, y);
    return pixels;
}

SoulContrast measure_at(const Screenshot& shot, const std::vector<std::pair<int, int>>& shape,
                        int dx, int dy, int colour) {
    SoulContrast c;
    c.colour = colour;
    std::vector<char> inside;
    // Start values that any real pixel replaces. The shape must not be empty, which the caller
    // checks before coming here.
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    for (auto [x, y] : shape)
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
        bottom = std::max(bottom, y);
    // The shape's extent plus an empty cell on each side: columns 10 to 25 are 16 wide and give w
    // = 18.
    const int w = right - left + 3, h = bottom - top + 3;
    inside.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    auto at = [&](int x, int y) -> char& {
        // The added 1 puts column left - 1 at index 0, so the margin can be addressed too.
        const int cell = (y - top + 1) * w + (x - left + 1);
        return inside[static_cast<size_t>(cell)];
    };
    for (auto [x, y] : shape) {
        at(x, y) = 1;
        c.heart += 1;
        c.seen += difference(shot.color(x + dx, y + dy), colour) <= kSameColour;
    }
    // One cell beyond the bounds is as far out as a pixel touching the shape can lie.
    for (int y = top - 1; y <= bottom + 1; ++y)
        for (int x = left - 1; x <= right + 1; ++x) {
            if (at(x, y)) continue;
            bool touches = false;
            // Looks at the eight neighbours, diagonals included. The bounds test keeps at() inside
            // the grid: from row top - 1 the row above would be index -1.
            for (int ny = y - 1; ny <= y + 1 && !touches; ++ny)
                for (int nx = x - 1; nx <= x + 1 && !touches; ++nx)
                    touches = nx >= left && nx <= right && ny >= top && ny <= bottom && at(nx, ny);
            if (!touches) continue;
            const int pixel = shot.color(x + dx, y + dy);
            // Ring pixels off the picture are left out of the total, so a soul at the edge is
            // judged by what can be seen.
            if (pixel < 0) continue;
            c.ring += 1;
            // Against a heart of (255, 0, 0), a pixel of (105, 0, 0) differs by exactly 150 and is
            // clear; (140, 0, 0) differs by 115 and is not.
            c.ring_clear += difference(pixel, colour) >= SoulContrast::kMargin;
        }
    return c;
}

}  // namespace

int soul_heart_colour() {
    const battle_soul* soul = Battle_GetSoulInstance();
    return soul ? heart_colour(*soul) : -1;
}

std::string SoulContrast::describe() const {
    return "heart " + std::to_string(seen) + "/" + std::to_string(heart) + " seen, ring " +
           std::to_string(ring_clear) + "/" + std::to_string(ring) + " clear of colour " +
           std::to_string(colour) + " by " + std::to_string(kMargin);
}

SoulContrast measure_soul_contrast(const Screenshot& shot, int colour_of_heart) {
    const battle_soul* soul = Battle_GetSoulInstance();
    if (!soul) return {};
    const int colour = colour_of_heart >= 0 ? colour_of_heart : heart_colour(*soul);
    const auto shape = shape_pixels(*soul);
    if (shape.empty() || colour < 0) return {};
    // The unshifted place is measured first and gives way only to a strictly higher count, so a
    // tie keeps it.
    SoulContrast best = measure_at(shot, shape, 0, 0, colour);
    for (int dy = -kSearch; dy <= kSearch; ++dy)
        for (int dx = -kSearch; dx <= kSearch; ++dx) {
            SoulContrast c = measure_at(shot, shape, dx, dy, colour);
            // Chosen by the heart pixels seen alone; the ring has no say, so a poor ring cannot
            // push the match elsewhere.
            if (c.seen > best.seen) best = c;
        }
    return best;
}
