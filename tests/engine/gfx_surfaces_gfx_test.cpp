// Surfaces, blending into them, shaders and the window's picture, through an
// offscreen GL context.
#include <filesystem>

#include "tests/engine/gfx_support.h"

namespace engine::gfx::testing {
namespace {

// Draws into small surfaces and reads single pixels back to check blending, copying, texture
// mapping, shaders and the size of the window's picture. Most tests go through the helper that
// sets a surface as target, runs a callback and restores the target, so no frame has to be open.
// The shader tests add a folder of test assets to the same fixture. Colours are 0xBBGGRR, and
// state set in a callback lasts beyond it, so the callbacks set white and normal blending again
// themselves.
constexpr int kRed = 0x0000FF, kBlue = 0xFF0000;

class Surfaces : public GfxTest {
protected:
    // Draws into a surface outside any pass, as a step event may.
    template <class F>
    void into(int surface, F&& draw) {
        // A failed assertion returns from this helper only: the drawing is skipped, but the
        // calling test carries on.
        ASSERT_TRUE(surface_set_target(surface));
        draw();
        surface_reset_target();
    }
};

// Half-transparent red straight onto blue, and the same through a transparent surface.
TEST_F(Surfaces, DrawingThroughATransparentSurfaceLooksLikeDrawingDirectly) {
    struct Case {
        const char* name;
        BlendMode mode;
    } cases[] = {{"normal", BlendMode::Normal}, {"additive", BlendMode::Add}};
    int dot = solid_sprite(4, 4, {kRed});
    // The direct surface takes the dots straight onto blue. The layer takes them onto transparent
    // black and is then laid over blue in the composed one, so the two results can be compared.
    int direct = surface_create(8, 8), layer = surface_create(8, 8),
        composed = surface_create(8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto draw_dot = [&] {
            set_blend_mode(c.mode);
            // In normal mode one dot at half alpha leaves half red and half blue; where both
            // overlap it is three quarters red and one quarter blue. The layer must carry the
            // right alpha to let that same quarter through.
            draw_sprite_ext(dot, 0, 0, 0, 1, 1, 0, kWhite, 0.5);
            draw_sprite_ext(dot, 0, 2, 2, 1, 1, 0, kWhite, 0.5);  // overlapping at (2..4, 2..4)
            set_blend_mode(BlendMode::Normal);
        };
        into(direct, [&] {
            draw_clear(kBlue);
            draw_dot();
        });
        into(layer, [&] {
            draw_clear_alpha(kBlack, 0);
            draw_dot();
        });
        into(composed, [&] {
            draw_clear(kBlue);
            // Light gathered in the layer has to be added to the blue as well, as the direct dots
            // were.
            if (c.mode == BlendMode::Add) set_blend_mode(BlendMode::Add);
            draw_surface_ext(layer, 0, 0, 1, 1, 0, kWhite, 1);
            set_blend_mode(BlendMode::Normal);
        });
        // The dots cover 0 to 4 and 2 to 6, so these points lie in the first alone, in both, and
        // in the second alone. The comparison allows a small difference, as going through the
        // layer rounds once more.
        for (int xy : {1, 3, 5})
            EXPECT_TRUE(
                near_color(surface_getpixel(composed, xy, xy), surface_getpixel(direct, xy, xy)))
                << "at " << xy;
    }
}

TEST_F(Surfaces, CopiesPartsAndDrawingASurfaceOntoItselfAreSafe) {
    int a = surface_create(16, 16), b = surface_create(16, 16);
    into(a, [] {
        draw_clear(kBlack);
        set_color(kRed);
        draw_rectangle(0, 0, 4, 4, false);
        set_color(kWhite);
    });
    // The whole of a lands at (8, 8), so its red square covers 8 to 12 in b, and what would pass
    // b's edge is cut off. Pixel (5, 5) was never drawn and reads black.
    surface_copy(b, 8, 8, a);
    EXPECT_EQ(surface_getpixel(b, 9, 9), kRed);
    EXPECT_EQ(surface_getpixel(b, 5, 5), kBlack);
    surface_copy(a, 4, 0, a);  // overlapping itself
    EXPECT_EQ(surface_getpixel(a, 5, 1), kRed);
    // The surface is both source and target here: the red at (1, 1) must be read and written 8
    // rows lower.
    into(a, [&] { draw_surface_ext(a, 0, 8, 1, 1, 0, kWhite, 1); });
    EXPECT_EQ(surface_getpixel(a, 1, 9), kRed);
    // The extended read has alpha in its top byte, and the surface must still be opaque after
    // being drawn onto itself.
    EXPECT_EQ(surface_getpixel_ext(a, 1, 1) >> 24, 255u);
    surface_free(a);
    EXPECT_EQ(surface_getpixel(a, 1, 1), 0);
    surface_copy(b, 0, 0, a);  // from a surface that is gone: nothing happens
    EXPECT_EQ(surface_getpixel(b, 9, 9), kRed);
}

// Once its texture is made a page lets its pixels go, so sprites added and deleted later must not
// send it again: it would have nothing left to send.
TEST_F(Surfaces, ADrawnPageStaysOnTheGpuWhileSpritesComeAndGo) {
    int red = solid_sprite(4, 4, {kRed});
    int s = surface_create(8, 8);
    auto draw_red = [&] {
        into(s, [&] {
            draw_clear(kBlack);
            draw_sprite(red, 0, 0, 0);
        });
    };
    draw_red();
    EXPECT_EQ(surface_getpixel(s, 1, 1), kRed);
    // The first draw has uploaded the page, and its copy in memory is now empty.
    EXPECT_TRUE(Assets::get().page(Assets::get().sprite(red)->frames[0].page)->rgba.empty());
    // Adds a sprite and deletes it at once, so the set of sprites changes between two draws of the
    // red one.
    Assets::get().delete_sprite(solid_sprite(4, 4, {kBlue}));
    draw_red();
    EXPECT_EQ(surface_getpixel(s, 1, 1), kRed);
}

TEST_F(Surfaces, PrimitivesMapTheirTextureCoordinatesOntoTheChosenFrame) {
    int sprite = solid_sprite(8, 8, {kRed, kBlue});
    int s = surface_create(16, 16);
    // Each vertex gives x, y and then texture coordinates from 0 to 1; colour and alpha are left
    // at their defaults.
    Vertex quad[4] = {{0, 0, 0, 0}, {16, 0, 1, 0}, {0, 16, 0, 1}, {16, 16, 1, 1}};
    into(s, [&] { draw_primitive_sprite(Primitive::TriangleStrip, quad, sprite, 1); });
    // Were the coordinates spread over both frames, this left-hand point would fall in the red
    // one.
    EXPECT_EQ(surface_getpixel(s, 1, 1), kBlue);
    EXPECT_EQ(surface_getpixel(s, 15, 15), kBlue);
}

TEST_F(Surfaces, PartsAreCutToTheirFrameAndKeepTheirPlace) {
    int sprite = solid_sprite(8, 8, {kRed, kBlue});  // frame 1 sits right of frame 0 on the page
    int s = surface_create(16, 16);
    into(s, [&] {
        draw_clear(kBlack);
        // The part asked for is x 4 to 12 and y -2 to 6, while the frame is 8×8. Cut to the frame
        // it is x 4 to 8 and y 0 to 6, drawn at x 0 to 4 and y 2 to 8, so the missing rows do not
        // pull the rest up.
        draw_sprite_part_ext(sprite, 0, 4, -2, 8, 8, 0, 0, 1, 1, kWhite, 1);
        // Reads the 2×2 block at (0, 2) of the surface being drawn to, and doubles it to cover 10
        // to 14 each way.
        draw_surface_part_ext(s, 0, 2, 2, 2, 10, 10, 2, 2, kWhite, 1);  // red by now
    });
    EXPECT_EQ(surface_getpixel(s, 1, 1), kBlack);  // the two rows above the frame stay empty
    EXPECT_EQ(surface_getpixel(s, 1, 3), kRed);
    EXPECT_EQ(surface_getpixel(s, 5, 3), kBlack);  // not the next frame
    EXPECT_EQ(surface_getpixel(s, 13, 13), kRed);
    EXPECT_EQ(surface_getpixel(s, 15, 15), kBlack);
}

TEST_F(Surfaces, CornerColoursSpreadOverTheText) {
    FontAsset f;
    f.file = "/usr/share/fonts/opentype/unifont/unifont.otf";
    set_font(Assets::get().add_font(f));
    int s = surface_create(16, 16);
    into(s, [] {
        draw_clear(kBlack);
        // A full block covers the whole 8×16 cell.
        draw_text_ext_transformed_color(0, 0, "\u2588", -1, -1, 1, 1, 0, kRed, kRed, kBlue, kBlue,
                                        1);
    });
    // The rows are read at their middles, half a pixel in from the edge, so about 3% of the
    // opposite colour is mixed in. The checks below therefore ask for more than 200, not 255.
    int top = surface_getpixel(s, 3, 0), bottom = surface_getpixel(s, 3, 15);
    EXPECT_GT(red_of(top), 200);
    EXPECT_GT(blue_of(bottom), 200);
}

class Shaders : public Surfaces {
protected:
    void SetUp() override {
        // Has to come before the load, because the base SetUp clears all assets.
        Surfaces::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string error;
        // The folder is found beside this source file by the path it was compiled under, so the
        // sources must still be there at run time.
        std::string data = std::filesystem::path(__FILE__).parent_path() / "gfx_data";
        ASSERT_TRUE(Assets::get().load(data, error)) << error;
    }
};

TEST_F(Shaders, AGameShaderStaysSetAndTakesItsUniforms) {
    int dot = solid_sprite(4, 4, {kRed});
    int s = surface_create(8, 8);
    int shader = Assets::get().shader("shd_example")->number;
    shader_set(shader);
    const float magenta[4] = {1, 0, 1, 1};
    // The uniform is set once, outside any target, and both draws that follow must use it.
    shader_set_uniform_f(shader_get_uniform(shader, "tint"), magenta);
    into(s, [&] { draw_sprite(dot, 0, 0, 0); });
    EXPECT_EQ(surface_getpixel(s, 1, 1), 0xFF00FF);
    into(s, [&] { draw_sprite(dot, 0, 4, 4); });  // a later draw: still set
    EXPECT_EQ(surface_getpixel(s, 5, 5), 0xFF00FF);
    shader_reset();
    into(s, [&] { draw_sprite(dot, 0, 0, 0); });
    EXPECT_EQ(surface_getpixel(s, 1, 1), kRed);
}

TEST_F(Shaders, AShaderThatDoesNotBuildDrawsAsIfUnset) {
    int dot = solid_sprite(4, 4, {kRed});
    int s = surface_create(8, 8);
    int broken = Assets::get().shader("shd_broken")->number;
    shader_set(broken);
    // Setting a uniform on a shader that failed to build must be harmless, even with only two
    // values.
    shader_set_uniform_f(shader_get_uniform(broken, "tint"), std::vector<float>{1, 1});
    into(s, [&] { draw_sprite(dot, 0, 0, 0); });
    EXPECT_EQ(surface_getpixel(s, 1, 1), kRed);
    // The failed shader still counts as the current one, although drawing goes on as if none were
    // set.
    EXPECT_EQ(shader_current(), broken);
}

TEST_F(Surfaces, TheWindowTakesRoundedSizesAndFullscreenLetterboxes) {
    int red = solid_sprite(640, 480, {kRed});
    auto frame = [&] {
        begin_frame();
        begin_room_pass(ViewState{});
        draw_sprite(red, 0, 0, 0);
        begin_window_pass();
        begin_gui_pass();
        end_frame();
    };
    // Sizes round to the nearest whole pixel: 880.4 becomes 880 and 660.6 becomes 661.
    window::set_size(880.4, 660.6);
    frame();
    Screenshot p = shot_kept_as("window_rounded");
    EXPECT_EQ(p.width, 880);
    EXPECT_EQ(p.height, 661);
    EXPECT_EQ(p.color(440, 330), kRed) << "the room stretched over the whole window";
    window::set_fullscreen(true);  // the null display: 1920×1080, so scale 2.25 at (240, 0)
    frame();
    p = shot_kept_as("window_fullscreen");
    ASSERT_EQ(p.width, 1920);
    // The image is 640 × 2.25 = 1440 wide and runs from x 240 to 1680, so each edge is checked one
    // pixel to either side. Fullscreen stays on after this test, and the next SetUp turns it off.
    EXPECT_EQ(p.color(239, 540), kBlack);
    EXPECT_EQ(p.color(241, 540), kRed);
    EXPECT_EQ(p.color(1679, 540), kRed);
    EXPECT_EQ(p.color(1681, 540), kBlack);
}

}  // namespace
}  // namespace engine::gfx::testing
