// A turn in progress as the player sees it, drawn by the real GL renderer: the
// white frame around the black box, the red heart at the box's centre and the
// test bullet walking toward it, clipped to the box.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/data/image.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/platform/platform.h"
#include "tests/battle/battle_fixture.h"

namespace {

struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    int color(double x, double y) const {
        const std::uint8_t* p =
            &rgba[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4];
        return engine::gfx::make_color(p[0], p[1], p[2]);
    }
    // Somewhere within a pixel or two of (x, y), for things drawn at fractional positions.
    bool near(double x, double y, int wanted) const {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (color(x + dx, y + dy) == wanted) return true;
        return false;
    }
};

engine::PlatformOptions offscreen() {
    engine::PlatformOptions options;
    options.video = engine::VideoMode::Offscreen;
    return options;
}

constexpr int kRed = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

}  // namespace

class BattleScreenshotTest : public BattleTest {
protected:
    BattleScreenshotTest() : BattleTest(offscreen()) {}

    void SetUp() override {
        engine::Platform* platform = engine::current_platform();
        if (!platform || !platform->video_ok())
            GTEST_SKIP() << "no offscreen GL context: "
                         << (platform ? platform->video_error() : "no platform");
        BattleTest::SetUp();
    }

    Shot screenshot() {
        Shot s;
        std::string path =
            ::testing::TempDir() + "/battle_turn_" + std::to_string(getpid()) + ".png";
        EXPECT_TRUE(engine::gfx::save_screenshot(path));
        EXPECT_TRUE(engine::load_png(path, s.width, s.height, s.rgba));
        std::remove(path.c_str());
        return s;
    }
};

TEST_F(BattleScreenshotTest, ATurnInProgressShowsTheBoxTheSoulAndTheBullet) {
    battle_test_setup().time = -1;
    enter_battle();
    start_turn();
    while (Battle_GetState() != BATTLE_STATE_TURN) game.frames(1);
    game.frames(30);
    auto* bullet = static_cast<test_bullet*>(engine::rt().nth(test_bullet::type_number(), 0));
    ASSERT_NE(bullet, nullptr);
    // A second bullet half outside the box: only its inside half shows.
    auto* clipped = engine::rt().create<test_bullet>(320 + 65, 300);
    clipped->image_xscale = clipped->image_yscale = 4;
    game.frames(1);
    Shot shot = screenshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // The box: 130 px square about (320, 320), framed 5 px wide in white.
    EXPECT_EQ(shot.color(320, 252), kWhite);            // top frame
    EXPECT_EQ(shot.color(252, 320), kWhite);            // left frame
    EXPECT_EQ(shot.color(320, 388), kWhite);            // bottom frame
    EXPECT_EQ(shot.color(320 - 40, 320 + 40), kBlack);  // inside, away from everything
    EXPECT_EQ(shot.color(320, 300 - 70), kBlack);       // the room above the box
    // The heart at the centre, where the turn put it.
    EXPECT_EQ(shot.color(soul().x, soul().y), kRed);
    EXPECT_EQ(shot.color(soul().x - 5, soul().y - 2), kRed);
    // The bone's widest row is solid white.
    EXPECT_TRUE(shot.near(bullet->x, bullet->y - 1, kWhite));
    // Clipped: the big bone shows inside the box's right edge and not past the frame.
    EXPECT_EQ(shot.color(320 + 65 - 6, 300 - 4), kWhite);
    EXPECT_EQ(shot.color(320 + 65 + 12, 300 - 4), kBlack);
}
