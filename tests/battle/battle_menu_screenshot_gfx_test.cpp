// The battle menu and the FIGHT aim as the player sees them, drawn by the real
// GL renderer: the lit button holding the heart, the status line's bars, and the
// target board with its sweeping cursor in the box.
#include "battle/battle_menu_fight.h"
#include "core/anim.h"
#include "core/item.h"
#include "engine/gfx/draw.h"
#include "engine/platform/platform.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

const int kRed = gfx::make_color(255, 0, 0), kWhite = gfx::kWhite, kBlack = gfx::kBlack;
const int kLit = gfx::make_color(255, 255, 0), kIdle = gfx::make_color(255, 128, 40);
const int kEmpty = gfx::make_color(96, 96, 96);
const int kHpYellow = gfx::make_color(255, 255, 0), kHpMaxRed = gfx::make_color(192, 0, 0);

bool any_in(const Screenshot& shot, int x1, int y1, int x2, int y2, int wanted) {
    return shot.count(x1, y1, x2, y2, wanted) > 0;
}

}  // namespace

class MenuScreenshotTest : public BattleTest {
protected:
    MenuScreenshotTest() : BattleTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        BattleTest::SetUp();
        while (Item_GetNumber() > 0) Item_Remove(0);
        enter_battle();
        Player_SetHpMax(20);
        Player_SetHp(10);
        game.frames(3);
    }
};

TEST_F(MenuScreenshotTest, TheButtonMenuShowsTheHeartOnTheLitFightButton) {
    Screenshot shot = shot_kept_as("battle_menu_buttons");
    ASSERT_EQ(shot.width, 640);
    // The buttons' frames: FIGHT lit, ACT and MERCY idle, ITEM greyed with nothing to use.
    EXPECT_EQ(shot.color(33, 433), kLit);
    EXPECT_EQ(shot.color(186, 433), kIdle);
    EXPECT_EQ(shot.color(346, 433), kEmpty);
    EXPECT_EQ(shot.color(501, 433), kIdle);
    EXPECT_EQ(shot.color(60, 433 + 8), kBlack);  // inside the frame
    // The heart stands where FIGHT's icon is on the idle button, and no lit icon shows round
    // it; ACT still shows its icon.
    EXPECT_EQ(shot.color(48, 454), kRed);
    EXPECT_EQ(shot.count(40, 446, 55, 461, kLit), 0);
    EXPECT_TRUE(any_in(shot, 193, 446, 208, 461, kIdle));
    // Half the HP bar yellow, the rest dark red; the narration typed in white in the box.
    EXPECT_EQ(shot.color(280, 410), kHpYellow);
    EXPECT_EQ(shot.color(295, 410), kHpMaxRed);
    EXPECT_EQ(shot.color(320, 252), kWhite);  // the box's top frame
    game.frames(60);
    shot = shot_kept_as("battle_menu_narration");
    EXPECT_TRUE(any_in(shot, 75, 270, 200, 300, kWhite));  // past the star the box opened with
    EXPECT_TRUE(any_in(shot, 30, 401, 120, 420, kWhite));  // the name and LV
}

TEST_F(MenuScreenshotTest, TheAimShowsTheTargetBoardAndTheCursor) {
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_FIGHT, false);
    press(kKeyConfirm);
    press(kKeyConfirm);
    ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
    auto* knife = static_cast<battle_menu_fight_knife*>(
        engine::rt().nth(battle_menu_fight_knife::type_number(), 0));
    ASSERT_NE(knife, nullptr);
    Anim_Destroy(static_cast<double>(knife->id()), "_aim_x");
    knife->_aim_x = 400;
    game.frames(1);
    Screenshot shot = shot_kept_as("battle_menu_aim");
    // The board: a white line down its middle, bright within 12 px, stripes further out.
    EXPECT_EQ(shot.color(320, 320), kWhite);
    EXPECT_EQ(shot.color(326, 320), gfx::make_color(120, 220, 110));
    EXPECT_EQ(shot.color(350, 320), gfx::make_color(16, 48, 28));
    EXPECT_EQ(shot.color(354, 340), gfx::make_color(40, 120, 60));
    // The cursor: a white bar edged in black, 14 px wide about its x.
    EXPECT_EQ(shot.color(400, 320), kWhite);
    EXPECT_EQ(shot.color(394, 320), kBlack);
    // No heart while aiming, and no button lit.
    EXPECT_FALSE(any_in(shot, 40, 446, 56, 462, kRed));
    EXPECT_EQ(shot.color(33, 433), kIdle);
}
