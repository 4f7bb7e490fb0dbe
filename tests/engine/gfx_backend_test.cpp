// What the drawing code hands the backend, whichever backend it is: a recording backend stands
// in for the GPU and notes each call that would change pixels, with the target of the moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/backend.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/gfx/null_backend.h"
#include "engine/platform/window.h"

namespace engine::gfx {
namespace {

// Overrides the calls worth recording and inherits the rest from NullBackend. Drawing calls are
// noted together with their target; the others are noted just as they come.
class Recording : public NullBackend {
public:
    explicit Recording(std::vector<std::string>& calls) : calls_(calls) {}
    bool make_surface(int s, int w, int h) override {
        return note("make " + std::to_string(s) + " " + std::to_string(w) + "x" +
                    std::to_string(h));
    }
    void free_surface(int s) override { note("free " + std::to_string(s)); }
    // Not noted itself, only remembered for the next draw, so a change of target with no draw
    // after it leaves no trace.
    void set_target(const Target& t, const Affine& m) override { target_ = t, to_pixels_ = m; }
    Placement begin_screen() override {
        note("screen");
        return {};
    }
    void present_surface(int s, const Placement& at) override {
        note("present " + std::to_string(s) + " at " + std::to_string(at.x) + " scale " +
             std::to_string(at.xscale));
    }
    bool end_frame() override { return note("end"); }
    void clear(int color, double) override { note_draw("clear " + std::to_string(color)); }
    // The frame and the alpha are left unnamed and unrecorded, so these tests say nothing about
    // them.
    void draw_picture(const Picture& p, const Placing& at, int, double) override {
        note_draw("picture " + std::to_string(p.id) + " at " + std::to_string(at.x) + "," +
                  std::to_string(at.y));
    }
    void draw_rectangle(double x1, double, double, double, const FourColors&, bool) override {
        note_draw("rectangle " + std::to_string(x1));
    }

private:
    // Always true, so that make_surface and end_frame report success to the drawing code.
    bool note(const std::string& call) {
        calls_.push_back(call);
        return true;
    }
    // A draw names where it goes: a surface, or the screen with how far its coordinates move.
    void note_draw(const std::string& call) {
        // std::to_string writes floating-point numbers with six decimals, which is why the
        // expected texts read 10.000000 or +5.000000. Of the transform, only the horizontal shift
        // is noted.
        std::string where =
            target_.kind == Target::Kind::Surface  ? "surface " + std::to_string(target_.surface)
            : target_.kind == Target::Kind::Screen ? "screen +" + std::to_string(to_pixels_.tx)
                                                   : "nowhere";
        note(call + " -> " + where);
    }
    // A reference, so the test can read the calls while the drawing code owns the backend.
    std::vector<std::string>& calls_;
    Target target_;
    Affine to_pixels_;
};

class BackendCalls : public ::testing::Test {
protected:
    void SetUp() override {
        window::set_fullscreen(false);
        // Fixes the size of surface 0, the image the room is drawn to, at 640 × 480.
        window::set_size(640, 480);
        reset_drawing();
        set_backend(std::make_unique<Recording>(calls_));
        // A new backend is at once told to make the surfaces that already exist; clearing drops
        // those notes so that each test starts with an empty list.
        calls_.clear();
    }
    void TearDown() override {
        set_backend(nullptr);
        reset_drawing();
    }
    std::vector<std::string> calls_;
};

TEST_F(BackendCalls, DrawsGoOnceToTheTargetOfTheMomentAndNowhereOutsideThePasses) {
    // Creating a surface reaches the backend even outside a frame, unlike the draw after it.
    int board = surface_create(32, 16);
    draw_rectangle(1, 1, 2, 2, false);  // before any pass: dropped
    begin_frame();
    begin_room_pass(ViewState{}, 0x123456);
    // The room pass draws to surface 0 unless a test sets another target, as happens next for one
    // clear.
    draw_sprite(7, 0, 10, 20);
    surface_set_target(board);
    draw_clear(kWhite);
    surface_reset_target();
    // Starting the window pass is enough to have surface 0 presented; no call here asks for it.
    begin_window_pass();
    // Moves the GUI by 5 pixels. The rectangle keeps its own coordinate 3 in the record, and the
    // shift shows up in the target's transform.
    display_set_gui_maximize(1, 1, 5, 0);
    begin_gui_pass();
    draw_rectangle(3, 3, 4, 4, false);
    end_frame();
    draw_sprite(7, 0, 0, 0);  // after the frame: dropped
    const std::string n = std::to_string(board);
    // 0x123456 is 1193046 in decimal and white is 16777215. The rectangle before the frame and the
    // sprite after it are absent, since both were dropped.
    const std::vector<std::string> expected{"make " + n + " 32x16",
                                            "clear 1193046 -> surface 0",
                                            "picture 7 at 10.000000,20.000000 -> surface 0",
                                            "clear 16777215 -> surface " + n,
                                            "screen",
                                            "present 0 at 0.000000 scale 1.000000",
                                            "rectangle 3.000000 -> screen +5.000000",
                                            "end"};
    EXPECT_EQ(calls_, expected);
}

TEST_F(BackendCalls, TheGameShowingItsImageItselfTakesThePresentOver) {
    window::set_fullscreen(true);  // the null display is 1920×1080
    // With this off, the window pass still begins the screen but no longer presents surface 0.
    application_surface_draw_enable(false);
    begin_frame();
    begin_room_pass(ViewState{});
    begin_window_pass();
    // 480 × 2.25 = 1080 fills the display's height, and 640 × 2.25 = 1440 leaves 480 over, so x =
    // 240 centres the image. It is recorded as an ordinary picture, not as a present.
    draw_surface_ext(application_surface(), 240, 0, 2.25, 2.25, 0, kWhite, 1);
    end_frame();
    const std::vector<std::string> expected{"clear 0 -> surface 0", "screen",
                                            "picture 0 at 240.000000,0.000000 -> screen +0.000000",
                                            "end"};
    EXPECT_EQ(calls_, expected);
    window::set_fullscreen(false);
}

TEST_F(BackendCalls, SurfacesKeepTheirNumbersAndSizesAcrossBackends) {
    int a = surface_create(8, 4);
    // A resize reaches the backend as another make with the same number and the new size.
    surface_resize(a, 16, 4);
    int b = surface_create(2, 2);
    surface_free(b);
    const std::string na = std::to_string(a), nb = std::to_string(b);
    EXPECT_EQ(calls_, (std::vector<std::string>{"make " + na + " 8x4", "make " + na + " 16x4",
                                                "make " + nb + " 2x2", "free " + nb}));
    std::vector<std::string> next;
    set_backend(std::make_unique<Recording>(next));
    // Sorted because the test does not depend on the order in which surfaces are made again.
    std::sort(next.begin(), next.end());
    // The resized surface comes back at its latest size, and the freed one is not made again.
    EXPECT_EQ(next, (std::vector<std::string>{"make 0 640x480", "make " + na + " 16x4"}));
    EXPECT_EQ(surface_get_width(a), 16);
    EXPECT_FALSE(surface_exists(b));
}

}  // namespace
}  // namespace engine::gfx
