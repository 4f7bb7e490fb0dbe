// The GPU readied on a second context: the asset folder's pages it uploads are the ones the
// frames then draw from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/gfx_support.h"

#ifndef WYRDFOLD_ASSET_DIR
#error "the warm-up tests need WYRDFOLD_ASSET_DIR"
#endif

namespace engine::gfx::testing {
namespace {

class WarmUp : public GfxTest {};

struct Sample {
    const char* sprite;
    int x = -1, y = -1;  // an opaque pixel of its first frame
    int colour = 0;
};

// The last opaque pixel of the sprite's first frame, read from its page before the GPU has it.
void find_opaque_pixel(Sample& s) {
    const Sprite* sprite = Assets::get().sprite(s.sprite);
    ASSERT_NE(sprite, nullptr) << s.sprite;
    const SpriteFrame& f = sprite->frames[0];
    const TexturePage* page = Assets::get().page(f.page);
    ASSERT_FALSE(page->rgba.empty()) << s.sprite;
    for (int y = 0; y < sprite->height; ++y)
        for (int x = 0; x < sprite->width; ++x) {
            const std::uint8_t* p =
                &page->rgba[(static_cast<size_t>(f.y + y) * page->width + f.x + x) * 4];
            if (p[3] == 255) s.x = x, s.y = y, s.colour = make_color(p[0], p[1], p[2]);
        }
    ASSERT_GE(s.x, 0) << s.sprite << " has no opaque pixel";
}

// The pages go up a band of rows at a time: a sprite in the bottom rows of the biggest page
// shows the same pixels as one near the top of another.
TEST_F(WarmUp, SpritesDrawnFromTheWarmedPagesShowThePagesPixels) {
    std::string error;
    ASSERT_TRUE(Assets::get().load(WYRDFOLD_ASSET_DIR, error)) << error;
    std::vector<Sample> samples{{"spr_trou_fire"}, {"spr_battle_soul_red"}};
    for (Sample& s : samples) ASSERT_NO_FATAL_FAILURE(find_opaque_pixel(s));
    warm_up_gpu();
    const int surface = surface_create(160, 160);
    for (const Sample& s : samples) {
        ASSERT_TRUE(surface_set_target(surface));
        draw_clear(kBlack);
        const Sprite* sprite = Assets::get().sprite(s.sprite);
        draw_sprite(sprite->number, 0, sprite->origin_x, sprite->origin_y);
        surface_reset_target();
        EXPECT_EQ(surface_getpixel(surface, s.x, s.y), s.colour) << s.sprite;
        EXPECT_TRUE(Assets::get().page(sprite->frames[0].page)->rgba.empty())
            << s.sprite << ": the page lets its pixels go once the GPU holds them";
    }
}

}  // namespace
}  // namespace engine::gfx::testing
