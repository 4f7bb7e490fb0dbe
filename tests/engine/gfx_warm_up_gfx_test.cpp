// The GPU readied on a second context: the asset folder's pages it uploads are the ones the
// frames then draw from.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/gl_warm_up.h"
#include "engine/gfx/painter.h"
#include "tests/engine/gfx_support.h"

#ifndef WYRDFOLD_ASSET_DIR
#error "the warm-up tests need WYRDFOLD_ASSET_DIR"
#endif

namespace engine::gfx::testing {
namespace {

class WarmUp : public GfxTest {};

namespace fs = std::filesystem;

// The driver reads the folder of its shader cache as it first loads: these tests give it an empty
// one of their own, where they run first in their process.
class WarmUpShaderCache : public WarmUp {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/wyrdfold-warm-up-cache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        setenv("MESA_SHADER_CACHE_DIR", pattern, 1);
        GfxTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        GfxTest::TearDownTestSuite();
        fs::remove_all(folder_);
    }
    static bool cache_in_use() { return fs::exists(folder_ / "mesa_shader_cache"); }
    // The code the software renderer has built and kept, once the writes it makes on a thread of
    // its own have come to rest.
    static size_t codes_kept() {
        auto count = [] {
            size_t n = 0;
            for (const auto& e : fs::recursive_directory_iterator(folder_))
                if (e.is_regular_file() && e.path().filename() != "index") ++n;
            return n;
        };
        size_t last = count();
        for (int still = 0, polls = 0; still < 5 && polls < 100; ++polls) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const size_t now = count();
            still = now == last ? still + 1 : 0;
            last = now;
        }
        return last;
    }
    static inline fs::path folder_;
};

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

// With an empty shader cache, once the warm-up is done, every program's first state in the
// frames' own context and the states after it find their code built, from pages of each shape:
// the default program's, and each shader's, linked when a scene first draws with it (the far
// city behind the finale's last turn is drawn out of focus so). No frame builds any.
TEST_F(WarmUpShaderCache, EveryProgramsFirstAndLaterStatesFindTheirCodeBuilt) {
    std::string error;
    ASSERT_TRUE(Assets::get().load(WYRDFOLD_ASSET_DIR, error)) << error;
    const int surface = surface_create(640, 480);
    warm_up_gpu();
    finish_gpu_warm_up();
    if (!cache_in_use()) GTEST_SKIP() << "the driver keeps no shader cache in this test's folder";
    std::vector<int> sprites;
    for (const char* name : {"btbg_remotecity", "spr_trou_fire", "spr_battle_soul_red"}) {
        const Sprite* sprite = Assets::get().sprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        sprites.push_back(sprite->number);
    }
    // Every page here has sides that are not powers of two: the blends make the later states,
    // with a see-through shape, the renderer's own white pixel (a fade over the title).
    auto draw_all = [&] {
        ASSERT_TRUE(surface_set_target(surface));
        for (BlendMode blend : {BlendMode::Normal, BlendMode::Add, BlendMode::Subtract}) {
            set_blend_mode(blend);
            for (int sprite : sprites) draw_sprite(sprite, 0, 320, 240);
            set_alpha(0.5);
            draw_rectangle(0, 0, 40, 40, false);
            set_alpha(1);
        }
        set_blend_mode(BlendMode::Normal);
        surface_reset_target();
        finish_gpu_work();
    };
    const size_t before = codes_kept();
    draw_all();
    for (int shader : Assets::get().shader_numbers()) {
        shader_set(shader);
        draw_all();
        shader_reset();
    }
    EXPECT_EQ(codes_kept(), before) << "states built as the frames drew them";
}

// With an empty shader cache, the states the logo's first frames meet one after another in the
// frames' own context, a sprite from a page, an opaque box and text, are all built by the time
// the launch is over, before the warm-up of the rest begins. No frame builds any.
TEST_F(WarmUpShaderCache, TheLaunchsFirstStatesFindTheirCodeBuilt) {
    std::string error;
    ASSERT_TRUE(Assets::get().load(WYRDFOLD_ASSET_DIR, error)) << error;
    FontAsset f;
    f.file = "/usr/share/fonts/opentype/unifont/unifont.otf";
    const int font = Assets::get().add_font(f);
    const Sprite* sprite = Assets::get().sprite("spr_battle_soul_red");
    ASSERT_NE(sprite, nullptr);
    const int surface = surface_create(640, 480);
    finish_gpu_warm_up();
    if (!cache_in_use()) GTEST_SKIP() << "the driver keeps no shader cache in this test's folder";
    const size_t before = codes_kept();
    ASSERT_TRUE(surface_set_target(surface));
    draw_sprite(sprite->number, 0, 320, 240);
    draw_rectangle(10, 10, 200, 60, false);
    set_font(font);
    draw_text(20, 20, "Ready");
    surface_reset_target();
    finish_gpu_work();
    EXPECT_EQ(codes_kept(), before) << "states built as the frames drew them";
}

// The software renderer builds a state's code again for a texture whose sides are powers of two
// where the warmed one's were not (or the other way round): the stand-ins must take the shape
// of the pages and surfaces the game draws from.
TEST(WarmUpPlan, StandInsArePowersOfTwoWhereTheTexturesAre) {
    struct Case {
        GlWarmUp::Size texture;
        bool wide_power, high_power;
    };
    const Case cases[] = {{{1, 1}, true, true},        {{640, 480}, false, false},
                          {{1024, 1024}, true, true},  {{2048, 534}, true, false},
                          {{1997, 4096}, false, true}, {{3, 3}, false, false}};
    for (const Case& c : cases) {
        const GlWarmUp::Size s = GlWarmUp::stand_in_for(c.texture);
        const auto power = [](int side) { return (side & (side - 1)) == 0; };
        EXPECT_EQ(power(s.width), c.wide_power) << c.texture.width << "x" << c.texture.height;
        EXPECT_EQ(power(s.height), c.high_power) << c.texture.width << "x" << c.texture.height;
    }
}

// A shader's states are planned as its first, the default program's also as ones after others.
TEST(WarmUpPlan, EveryPageAndSurfaceShapeIsDrawnWithEveryBlend) {
    struct Case {
        int program;
        bool first_state;
    };
    const std::vector<GlWarmUp::Size> pages{{1997, 1932}, {1024, 512}}, surfaces{{640, 480}};
    const std::vector<GlWarmUp::Draw> draws = GlWarmUp::plan_draws({7}, pages, {}, surfaces);
    for (const GlWarmUp::Size& texture : {pages[0], pages[1], surfaces[0]}) {
        const GlWarmUp::Size shape = GlWarmUp::stand_in_for(texture);
        for (const Case& c : {Case{-1, false}, Case{-1, true}, Case{7, true}})
            for (const Blend& b : blends_in_use()) {
                const GlBlend blend = gl_blend(gpu_blend(b, false, false));
                const bool planned = std::any_of(draws.begin(), draws.end(), [&](const auto& d) {
                    return d.shader == c.program && d.blend == blend && d.stand_in == shape &&
                           d.first_state == c.first_state;
                });
                EXPECT_TRUE(planned) << texture.width << "x" << texture.height << " program "
                                     << c.program << (c.first_state ? ", its first state" : "");
            }
    }
}

}  // namespace
}  // namespace engine::gfx::testing
