/*
 * Tests what reaches the screen: where the game image is drawn in a window and in fullscreen, how
 * a camera shake and a fade run frame by frame, and how the camera follows a target. Drawing is
 * read back from the draw log, while camera and fader state is read from the live instances. The
 * fixture turns the log on after startup, and TearDown puts the log and the window mode back,
 * since neither is held in the fixture.
 */
#include <gtest/gtest.h>

#include "core/camera.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "tests/support/game_harness.h"

namespace in = engine::input;
namespace gfx = engine::gfx;

namespace {

// Where the border drew the game image in the last frame.
const gfx::DrawRecord* game_image() {
    const gfx::DrawRecord* found = nullptr;
    // The search runs to the end, so the last matching record wins. Null means that the image was
    // not drawn, which is why the tests assert on the result before reading it.
    for (const auto& r : gfx::draw_log())
        if (r.op == "surface" && r.asset == gfx::application_surface()) found = &r;
    // The pointer leads into the log itself, so it is good only until the log is cleared.
    return found;
}

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These two frames run before the log goes on, so their drawing is not recorded.
        game.frames(2);
        gfx::draw_log_enable(true);
    }
    void TearDown() override {
        gfx::draw_log_enable(false);
        gfx::draw_log_clear();
        engine::window::set_fullscreen(false);
    }
    // Clearing first leaves the log with the records of this one frame, so an older position
    // cannot be mistaken for the new one.
    void frame() {
        gfx::draw_log_clear();
        game.frames(1);
    }
    GameHarness game;  // the null display is 1920×1080
};

}  // namespace

TEST_F(PresentationTest, WindowedAtScaleOneAndFullscreenScaledAndCentred) {
    frame();
    ASSERT_NE(game_image(), nullptr);
    EXPECT_EQ(game_image()->x, 0);
    EXPECT_EQ(game_image()->xscale, 1);
    game.tap(in::kF4);
    frame();
    EXPECT_TRUE(engine::window::fullscreen());
    ASSERT_NE(game_image(), nullptr);
    // The height is the tighter fit: 1080 / 480 = 2.25 against 1920 / 640 = 3. The image is then
    // 640 × 2.25 = 1440 wide, and half of the spare 480 gives the left margin of 240.
    EXPECT_EQ(game_image()->xscale, 2.25);
    EXPECT_EQ(game_image()->x, 240);
    EXPECT_EQ(game_image()->y, 0);
    game.tap(in::kF4);
    EXPECT_FALSE(engine::window::fullscreen());
}

TEST_F(PresentationTest, F4WithAModifierHeldDoesNothing) {
    for (int modifier : {in::kAlt, in::kCtrl, in::kShift}) {
        game.key(modifier, true);
        // The modifier gets a frame of its own, so it is already held when F4 arrives.
        game.frames(1);
        game.tap(in::kF4);
        game.key(modifier, false);
        game.frames(1);
        EXPECT_FALSE(engine::window::fullscreen()) << modifier;
    }
}

TEST_F(PresentationTest, CameraShakeKicks) {
    camera* cam = the_camera();
    Camera_Shake(3, 0);
    std::vector<double> offsets;
    for (int i = 0; i < 7; ++i) {
        game.frames(1);
        offsets.push_back(cam->_shake_pos_x);
    }
    // A positive offset turns negative and loses one, and a negative one just changes sign: 3 to
    // -2, -2 to 2, 2 to -1, -1 to 1, 1 to 0. The seventh frame shows that it stays at rest.
    EXPECT_EQ(offsets, (std::vector<double>{3, -2, 2, -1, 1, 0, 0}));
    EXPECT_EQ(cam->_shake_pos_y, 0);
    Camera_Shake(4, 0, 0, 0, 1);  // random: four kicks within ±4, ±3, ±2, ±1
    for (double bound : {4, 3, 2, 1}) {
        game.frames(1);
        EXPECT_LE(std::abs(cam->_shake_pos_x), bound);
    }
    game.frames(1);
    EXPECT_EQ(cam->shake_x, 0);
}

TEST_F(PresentationTest, FaderFadeCancelsTheEarlierFade) {
    fader* f = the_fader();
    Fader_Fade(-1, 0.4, 0);
    game.frames(1);
    // A fade of length 0 is at its end value after one frame.
    EXPECT_EQ(f->alpha, 0.4);
    Fader_Fade(0, 0, 100);
    // This replaces the 100-frame fade to 0 before that has run a frame. Were both still running,
    // alpha would not end at 1 after 18 frames.
    Fader_Fade(-1, 1, 18);
    for (int i = 0; i < 18; ++i) game.frames(1);
    EXPECT_NEAR(f->alpha, 1, 1e-12);
}

// The followed target stays centred everywhere, the room's edges included, and a shake
// moves nothing while the camera follows.
TEST_F(PresentationTest, AFollowedTargetStaysCentredEvenAtTheRoomsEdge) {
    camera* cam = the_camera();
    // Any instance with a position can be followed, and a fader serves here. At x = 10 it stands
    // so near the left edge that a camera kept inside the room could not centre it.
    engine::Instance* target = engine::rt().create<fader>(10, 470);
    cam->scale_x = cam->scale_y = 2;
    cam->target = static_cast<double>(target->id());
    Camera_Shake(5, 5);
    for (int i = 0; i < 3; ++i) {
        game.frames(1);
        // At scale 2 the view covers 320 × 240, so half of that is 160 × 120 and the corner lands
        // at (-150, 350), outside the room.
        EXPECT_EQ(cam->x, 10 - 160);
        EXPECT_EQ(cam->y, 470 - 120);
        EXPECT_EQ(engine::rt().view().x, cam->x);
    }
}

TEST_F(PresentationTest, ALeavingFadeStaysBehindInItsRoom) {
    fader_leave* leave = engine::rt().create<fader_leave>(0, 0);
    EXPECT_EQ(leave->depth, DEPTH_FADER);
    game.frames(10);
    // The fade has barely begun, so it cannot have ended by itself before the room changes.
    EXPECT_NEAR(leave->alpha, 0.03, 1e-9);
    // Going to the current room still counts as a room change, which removes the leaving fade.
    engine::rt().goto_room(engine::rt().room());
    game.frames(1);
    EXPECT_EQ(engine::rt().count(fader_leave::type_number()), 0);
    EXPECT_NE(the_fader(), nullptr);  // the game's own fader stays
}
