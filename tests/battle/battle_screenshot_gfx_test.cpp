// A turn in progress as the player sees it, drawn by the real GL renderer: the
// white frame around the black box, the red heart at the box's centre and the
// test bullet walking toward it, clipped to the box.
#include "engine/platform/platform.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/screenshot.h"

namespace {

constexpr int kRed = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

}  // namespace

class BattleScreenshotTest : public BattleTest {
protected:
    BattleScreenshotTest() : BattleTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        BattleTest::SetUp();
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
    const Screenshot shot = shot_kept_as("battle_turn");
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    // The box: 130 px square about (320, 320), framed 5 px wide in white.
    EXPECT_EQ(shot.color(320, 252), kWhite);            // top frame
    EXPECT_EQ(shot.color(252, 320), kWhite);            // left frame
    EXPECT_EQ(shot.color(320, 388), kWhite);            // bottom frame
    EXPECT_EQ(shot.color(320 - 40, 320 + 40), kBlack);  // inside, away from everything
    EXPECT_EQ(shot.color(320, 300 - 70), kBlack);       // the room above the box
    // The heart at the centre, where the turn put it.
    int sx = static_cast<int>(soul().x), sy = static_cast<int>(soul().y);
    EXPECT_EQ(shot.color(sx, sy), kRed);
    EXPECT_EQ(shot.color(sx - 5, sy - 2), kRed);
    // The bone's widest row is solid white.
    int bx = static_cast<int>(bullet->x), by = static_cast<int>(bullet->y) - 1;
    EXPECT_GT(shot.count(bx - 2, by - 2, bx + 2, by + 2, kWhite), 0);
    // Clipped: the big bone shows inside the box's right edge and not past the frame.
    EXPECT_EQ(shot.color(320 + 65 - 6, 300 - 4), kWhite);
    EXPECT_EQ(shot.color(320 + 65 + 12, 300 - 4), kBlack);
}
