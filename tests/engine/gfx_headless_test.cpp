// Drawing with no GPU: the draw state, the draw log, surface bookkeeping and the
// pointer's way through the letterbox must all hold, as headless runs rely on them.
#include <gtest/gtest.h>

#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"

namespace engine::gfx {
namespace {

// Checks the drawing interface by what can be read back without a picture: logged draws, surface
// sizes, the current state and the mapped pointer. Every test starts from reset drawing state, an
// empty log that is recording and a 640×480 window, and the teardown stops the log and resets the
// state again. The pointer tests choose the window mode, run a whole frame and only then move the
// pointer, so they read the mapping that belongs to the frame just presented.
class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        reset_drawing();
        draw_log_clear();
        draw_log_enable(true);
        window::set_fullscreen(false);
        window::set_size(640, 480);
        input::reset();
    }
    void TearDown() override {
        draw_log_enable(false);
        draw_log_clear();
        reset_drawing();
        window::set_fullscreen(false);
    }
    // One frame's presentation, as the runtime opens it.
    void present_frame() {
        begin_frame();
        begin_room_pass(ViewState{});
        begin_window_pass();
        begin_gui_pass();
        end_frame();
    }
    // The position is in window pixels. The move is only queued at first, and the input frame
    // begun after it takes it up, so the room and GUI coordinates can be read as soon as this
    // returns.
    void pointer_at(double x, double y) {
        input::queue_mouse_move(x, y);
        input::begin_frame();
    }
};

TEST_F(Headless, TheLogKeepsWhatWasDrawnAndWhere) {
    int s = surface_create(32, 32);
    draw_sprite_ext(7, 2, 10, 20, -1, 2, 45, kBlack, 0.5);
    ASSERT_TRUE(surface_set_target(s));
    set_alpha(0.25);
    draw_rectangle(1, 2, 11, 22, false);
    draw_text(5, 6, "hi");
    surface_reset_target();
    const auto& log = draw_log();
    // Stops the test on a wrong count, since the indexing below would run past the end of a
    // shorter log.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].op, "sprite");
    EXPECT_EQ(log[0].asset, 7);
    EXPECT_EQ(log[0].xscale, -1);
    EXPECT_EQ(log[0].angle, 45);
    EXPECT_EQ(log[0].target, -1);
    EXPECT_EQ(log[1].op, "rectangle");
    // A rectangle logs its width as xscale: from x 1 to x 11 gives 10.
    EXPECT_EQ(log[1].xscale, 10);
    EXPECT_EQ(log[1].alpha, 0.25);
    EXPECT_EQ(log[1].target, s);
    EXPECT_EQ(log[2].text, "hi");
    // Switching the log off stops the recording but keeps the entries, so the next sprite does not
    // become a fourth.
    draw_log_enable(false);
    draw_sprite(1, 0, 0, 0);
    EXPECT_EQ(draw_log().size(), 3u);
}

TEST_F(Headless, SurfacesAreKeptHonestly) {
    EXPECT_TRUE(surface_exists(application_surface()));
    int a = surface_create(100, 50);
    ASSERT_GE(a, 0);
    EXPECT_EQ(surface_get_width(a), 100);
    EXPECT_EQ(surface_get_height(a), 50);
    surface_resize(a, 30, 40);
    EXPECT_EQ(surface_get_width(a), 30);
    surface_resize(a, 0, 40);  // refused, and nothing is lost
    EXPECT_EQ(surface_get_width(a), 30);
    surface_free(a);
    EXPECT_FALSE(surface_exists(a));
    // A freed number reports -1 and is refused as a target.
    EXPECT_EQ(surface_get_width(a), -1);
    EXPECT_FALSE(surface_set_target(a));
    EXPECT_EQ(surface_create(0, 10), -1);
    EXPECT_EQ(surface_create(100000, 10), -1);
    surface_free(application_surface());
    EXPECT_TRUE(surface_exists(application_surface()));
    EXPECT_NE(surface_create(4, 4), a);  // numbers are not reused
}

TEST_F(Headless, TheTargetStackPopsInOrderAndForgetsFreedSurfaces) {
    int a = surface_create(8, 8), b = surface_create(8, 8);
    EXPECT_FALSE(surface_reset_target());
    surface_set_target(a);
    surface_set_target(b);
    // b is the current target when it is freed, and leaves the stack with that. The clear
    // therefore lands on a, and of the two targets pushed only one is left to pop.
    surface_free(b);
    draw_clear(kWhite);
    EXPECT_EQ(draw_log().back().target, a);
    EXPECT_TRUE(surface_reset_target());
    EXPECT_FALSE(surface_reset_target());
}

TEST_F(Headless, TheApplicationSurfaceCanGrow) {
    surface_resize(application_surface(), 880, 660);
    EXPECT_EQ(surface_get_width(application_surface()), 880);
    EXPECT_EQ(surface_get_height(application_surface()), 660);
}

TEST_F(Headless, StateIsKeptAndClamped) {
    set_color(make_color(1, 2, 3));
    // Red sits in the lowest byte and blue in the highest: 1 + (2 << 8) + (3 << 16) = 0x030201.
    EXPECT_EQ(get_color(), 0x030201);
    set_halign(HAlign::Right);
    EXPECT_EQ(get_halign(), HAlign::Right);
    shader_set(3);
    EXPECT_EQ(shader_current(), 3);
    shader_reset();
    EXPECT_EQ(shader_current(), -1);
    EXPECT_EQ(shader_get_uniform(12345, "time"), -1);  // no such shader
    EXPECT_EQ(make_color_hsv(0, 255, 255), make_color(255, 0, 0));
    // Halfway between 0 and 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(merge_color(kBlack, kWhite, 0.5), make_color(128, 128, 128));
}

TEST_F(Headless, TheEnginesLetterboxMapsThePointer) {
    PlatformOptions options;  // the null display is 1920×1080
    Platform platform(options);
    Runtime runtime({});
    window::set_fullscreen(true);
    present_frame();
    // The 640×480 image fits 1920×1080 at the smaller of 3 and 2.25. It is then 1440 wide, which
    // leaves (1920 - 1440) / 2 = 240 pixels at each side, so window point (465, 112.5) is room
    // point (100, 50).
    pointer_at(240 + 2.25 * 100, 2.25 * 50);
    EXPECT_DOUBLE_EQ(input::mouse_room_x(), 100);
    EXPECT_DOUBLE_EQ(input::mouse_room_y(), 50);
    window::set_fullscreen(false);
    present_frame();
    // In a 640×480 window the image has scale 1 and no bars, so window and room coordinates agree.
    pointer_at(100, 50);
    EXPECT_DOUBLE_EQ(input::mouse_room_x(), 100);
}

TEST_F(Headless, TheGameDrawingTheImageItselfMapsThePointerAndTheGui) {
    PlatformOptions options;
    Platform platform(options);
    Runtime runtime({});
    window::set_fullscreen(true);
    // With the engine's own presentation off, the mapping has to follow from the draw and the GUI
    // placement made in the window pass below.
    application_surface_draw_enable(false);
    begin_frame();
    begin_room_pass(ViewState{});
    begin_window_pass();
    // What the border does in post-draw.
    display_set_gui_maximize(2.25, 2.25, 240, 0);
    draw_surface_ext(application_surface(), 240, 0, 2.25, 2.25, 0, kWhite, 1);
    begin_gui_pass();
    end_frame();
    // This is (960, 540), the middle of the display, so it must come out as the middle of both the
    // room and the GUI.
    pointer_at(240 + 2.25 * 320, 2.25 * 240);
    EXPECT_DOUBLE_EQ(input::mouse_room_x(), 320);
    EXPECT_DOUBLE_EQ(input::mouse_room_y(), 240);
    EXPECT_DOUBLE_EQ(input::mouse_gui_x(), 320);
    EXPECT_DOUBLE_EQ(input::mouse_gui_y(), 240);
}

TEST_F(Headless, APresentedFrameHasNoPictureWithoutAGpu) {
    present_frame();
    EXPECT_FALSE(save_screenshot(::testing::TempDir() + "/none.png"));
}

}  // namespace
}  // namespace engine::gfx
