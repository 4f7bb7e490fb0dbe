// One frame of everything the battle draws, shown through an offscreen GL
// context and checked at known pixels.
#include <cmath>

#include "tests/engine/gfx_support.h"

namespace engine::gfx::testing {
namespace {

// Draws one busy frame and checks single pixels whose colours follow from the geometry by hand.
// The fixture makes its sprites, font and board surface anew for each test; show_scene then draws
// the room, presents it and inverts the bottom strip in the GUI pass. Drawing colour, blend mode
// and target carry over from one call to the next, so each helper puts back what it changed. The
// last test leaves the scene aside and counts draw calls instead.
constexpr const char* kUnifont = "/usr/share/fonts/opentype/unifont/unifont.otf";
// Colours are 0xBBGGRR, with red in the low byte, so yellow is 0x00FFFF and cyan 0xFFFF00.
constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF,
              kCyan = 0xFFFF00;

class Scene : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before anything is made that needs the GL context.
        if (IsSkipped() || HasFatalFailure()) return;
        red_ = solid_sprite(16, 16, {kRed});
        green_bar_ = solid_sprite(40, 10, {kGreen});
        white_ = solid_sprite(4, 4, {kWhite});
        FontAsset f;
        f.file = kUnifont;
        font_ = Assets::get().add_font(f);
        board_ = surface_create(640, 480);
    }

    void draw_room() {
        draw_sprite(red_, 0, 10, 10);
        // The bar is 40×10 with its origin at its top left corner, so after the quarter turn it
        // covers x 100 to 110 and y 60 to 100.
        draw_sprite_ext(green_bar_, 0, 100, 100, 1, 1, 90, kWhite, 1);  // turned up from (100, 100)
        // The negative scale flips the sprite about its origin at x 200, so it covers x 184 to
        // 200.
        draw_sprite_ext(red_, 0, 200, 10, -1, 1, 0, kWhite, 1);         // mirrored to the left
        set_font(font_);
        // The fractions are deliberate: the text test accepts only pure black and white here,
        // which glyphs placed between pixels could not give.
        draw_text(300.4, 10.6, "Hi");
        draw_text(300, 40, "你好");
        draw_board();
        draw_beam();
        set_color(kRed);
        draw_rectangle(0, 440, 100, 480, false);
        set_color(kWhite);
    }

    // The battle box: a screen-sized surface drawn into in room coordinates, shown
    // only inside a box turned by 45° about (320, 300).
    void draw_board() {
        surface_set_target(board_);
        // Alpha 0 keeps everything outside the blue rectangle see-through when the surface is
        // shown.
        draw_clear_alpha(kBlack, 0);
        set_color(kBlue);
        draw_rectangle(200, 200, 440, 400, false);
        set_color(kWhite);
        surface_reset_target();
        Vertex strip[4];
        double half = 60, a = M_PI / 4;
        double corners[4][2] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        for (int i = 0; i < 4; ++i) {
            double dx = corners[i][0], dy = corners[i][1];
            float x = static_cast<float>(320 + dx * std::cos(a) + dy * std::sin(a));
            float y = static_cast<float>(300 + dy * std::cos(a) - dx * std::sin(a));
            // Texture coordinates are the vertex's own screen position over the surface size, so
            // the turned box uncovers the drawing in place instead of turning it too. Corner (60,
            // 60) goes to about (404.9, 300), the right-hand tip.
            strip[i] = {x, y, x / 640.0f, y / 480.0f, kWhite, 1};
        }
        draw_primitive_surface(Primitive::TriangleStrip, strip, board_);
    }

    void draw_beam() {
        set_color(kRed);
        draw_rectangle(500, 300, 560, 340, false);
        set_color(kWhite);
        set_blend_mode(BlendMode::Add);
        // The green spans x 530 to 600 and the red x 500 to 560, so they overlap from 530 to 560,
        // where the sum is yellow.
        draw_sprite_stretched_ext(white_, 0, 530, 300, 70, 40, kGreen, 1);
        set_blend_mode(BlendMode::Normal);
    }

    void invert_bottom_strip() {
        // The result is source × (1 - destination) and nothing of the old picture is added. With
        // white as the source that is a plain inversion, so the drawing colour must be white here,
        // as draw_room leaves it.
        set_blend_mode_ext(BlendFactor::InvDestColor, BlendFactor::Zero);
        draw_rectangle(0, 440, 640, 480, false);
        set_blend_mode(BlendMode::Normal);
    }

    void show_scene() {
        begin_frame();
        begin_room_pass(ViewState{});
        draw_room();
        begin_window_pass();
        begin_gui_pass();
        invert_bottom_strip();
        end_frame();
    }

    int red_ = -1, green_bar_ = -1, white_ = -1, font_ = -1, board_ = -1;
};

TEST_F(Scene, SpritesLandWhereTheirOriginScaleAndAngleSay) {
    show_scene();
    Screenshot p = shot_kept_as("scene_sprites");
    ASSERT_EQ(p.width, 640);
    ASSERT_EQ(p.height, 480);
    EXPECT_EQ(p.color(15, 15), kRed);
    EXPECT_EQ(p.color(30, 30), kBlack);
    EXPECT_EQ(p.color(105, 80), kGreen);  // turned 90°: it points up
    EXPECT_EQ(p.color(120, 95), kBlack);  // and not to the right
    EXPECT_EQ(p.color(195, 15), kRed);    // mirrored
    EXPECT_EQ(p.color(205, 15), kBlack);
}

TEST_F(Scene, TextInBothScriptsIsCrispAndOnWholePixels) {
    show_scene();
    Screenshot p = shot_kept_as("scene_text");
    auto count_white = [&](int x0, int y0, int x1, int y1) {
        int white = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Each pixel visited must be fully on or off, so a single smoothed edge fails the
                // test, whatever the totals are.
                int c = p.color(x, y);
                EXPECT_TRUE(c == kWhite || c == kBlack) << "smoothed pixel at " << x << "," << y;
                white += c == kWhite;
            }
        return white;
    };
    // The far bounds are exclusive: this area is 24 × 22 = 528 pixels, room enough for both the
    // strokes and the black counted below.
    EXPECT_GT(count_white(296, 8, 320, 30), 20);
    EXPECT_GT(count_white(296, 38, 336, 58), 60);
    EXPECT_GT(p.count(296, 8, 319, 29, kBlack), 300);  // between the strokes
    EXPECT_GT(p.count(296, 38, 335, 57, kBlack), 400);
}

TEST_F(Scene, TheBoardShowsItsSurfaceOnlyInsideTheTurnedBox) {
    show_scene();
    Screenshot p = shot_kept_as("scene_board");
    EXPECT_EQ(p.color(320, 300), kBlue);
    EXPECT_EQ(p.color(395, 300), kBlue);   // a tip of the turned square
    // The point is 52 right of and 52 below the centre. The turned box reaches only where the two
    // distances add up to about 84.9, and 104 is beyond that.
    EXPECT_EQ(p.color(372, 352), kBlack);  // inside the blue drawing, outside the box
    EXPECT_EQ(p.color(210, 210), kBlack);
}

TEST_F(Scene, AdditiveLightAddsAndTheInversionInverts) {
    show_scene();
    Screenshot p = shot_kept_as("scene_light");
    EXPECT_EQ(p.color(510, 320), kRed);
    EXPECT_EQ(p.color(545, 320), kYellow);  // red + green
    EXPECT_EQ(p.color(590, 320), kGreen);
    EXPECT_EQ(p.color(50, 460), kCyan);    // red, inverted
    EXPECT_EQ(p.color(300, 460), kWhite);  // black, inverted
}

TEST_F(Scene, ABatchOfSpritesIsOneDrawCallUnlessAskedOtherwise) {
    auto frame_calls = [&] {
        // The counter runs on across frames, so only the difference belongs to this one.
        std::uint64_t before = draw_call_count();
        begin_frame();
        begin_room_pass(ViewState{});
        for (int i = 0; i < 100; ++i)
            draw_sprite_ext(red_, 0, i * 5, i * 3, 1, 1, i * 7.0, 0x808080, 0.5);
        begin_window_pass();
        begin_gui_pass();
        end_frame();
        return draw_call_count() - before;
    };
    EXPECT_EQ(frame_calls(), 1u);  // the game image is presented by a copy, not a draw
    // The setting is global and outlasts the test body; the base class's TearDown switches it off.
    set_one_draw_call_per_draw(true);
    EXPECT_EQ(frame_calls(), 100u);
}

}  // namespace
}  // namespace engine::gfx::testing
