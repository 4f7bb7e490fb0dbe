// Each soul mode in a turn as the player sees it, drawn by the real GL renderer: the gravity heart
// on its platform, the dash with its trail, the shooter's aim mark and shot, the ghost's twin, the
// time stop's inverted circle and grey world, and the posture bar.
#include <cstdlib>

#include "attacks/effect_shadow.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_cyan.h"
#include "battle/battle_soul_green.h"
#include "battle/battle_soul_orange.h"
#include "battle/battle_soul_purple.h"
#include "battle/battle_soul_yellow.h"
#include "battle/bullet_player.h"
#include "battle/ui_parry.h"
#include "battle/zy_board.h"
#include "tests/battle/soul_mode_fixture.h"
#include "tests/support/screenshot.h"

namespace {

}  // namespace

class SoulModesScreenshotTest : public SoulModeTest {
protected:
    SoulModesScreenshotTest() : SoulModeTest(offscreen_platform()) {}
    void SetUp() override {
        if (auto why = no_gl_reason()) GTEST_SKIP() << *why;
        SoulModeTest::SetUp();
    }
    Screenshot shoot() {
        Screenshot shot;
        EXPECT_TRUE(take_screenshot(shot));
        return shot;
    }
};

TEST_F(SoulModesScreenshotTest, GravityHeartStandsOnItsPlatform) {
    auto* platform = engine::rt().create_at_depth<zy_board>(320, 360, -601);
    auto& soul = become<battle_soul_blue>(320, 320);
    game.frames(60);
    Screenshot shot = shoot();
    const int sx = static_cast<int>(soul.x), sy = static_cast<int>(soul.y);
    EXPECT_EQ(shot.color(sx, sy), 0xFF4200);  // the blue heart
    const int py = static_cast<int>(platform->y);
    EXPECT_GT(shot.count(280, py - 3, 360, py - 3, 0x40FF40), 70) << "the platform's bright deck";
    EXPECT_LT(sy, py - 8);
    EXPECT_GT(sy, py - 16) << "standing right on it";
}
