// The king's turns 18 to 23 in the middle of their attacks, drawn by the real GL renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "battle/battle_turn_kit.h"
#include "core/player.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/value.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

struct Rgb {
    int r, g, b;
};
Rgb rgb(int color) {
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

class KingLateTurnsShotTest : public KingFightTest {
protected:
    KingLateTurnsShotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        if (auto why = no_gl_reason()) GTEST_SKIP() << *why;
        KingFightTest::SetUp();
    }
    void TearDown() override {
        gfx::shader_reset();
        KingFightTest::TearDown();
    }

    // Turn n entered with its speech closed and played until its counter reads t, with a soul
    // that stays where it is put and keeps its HP; the frame then drawn, also kept as NAME.png
    // in $WYRDFOLD_SHOT_DIR when that is set.
    Screenshot shot_of_turn(int n, double t, const std::string& name, double soul_x = -1, double soul_y = -1) {
        enter_turn(n);
        for (int i = 0; i < 4000 && Battle_GetState() == BATTLE_STATE_TURN_PREPARATION; ++i)
            press(i % 2 ? kKeyConfirm : kKeyCancel);
        // Only the last few frames are drawn: the picture is the same, and the software renderer
        // is slow.
        for (int i = 0; i < 3000 && turn() && turn()->tl1 < t; ++i) {
            engine::rt().set_draw_enabled(turn()->tl1 >= t - 3);
            if (soul_x >= 0) soul().x = soul_x, soul().y = soul_y;
            Player_SetHp(Player_GetHpMax());
            global().kr = 0;
            game.frames(1);
        }
        engine::rt().set_draw_enabled(true);
        Screenshot s;
        EXPECT_TRUE(take_screenshot(s));
        if (const char* dir = std::getenv("WYRDFOLD_SHOT_DIR"))
            gfx::save_screenshot(std::string(dir) + "/" + name + ".png");
        EXPECT_NE(turn(), nullptr);
        return s;
    }
    battle_turn_kit* turn() {
        return dynamic_cast<battle_turn_kit*>(engine::rt().first(battle_turn::type_number()));
    }
    double turn_field(const char* name) {
        engine::Value v;
        EXPECT_TRUE(turn() && turn()->get_field(name, v)) << name;
        return v.number();
    }
    static int count_where(const Screenshot& s, int x1, int y1, int x2, int y2, const std::function<bool(Rgb)>& test) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (test(rgb(s.color(x, y)))) ++n;
        return n;
    }
};

bool white(Rgb c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool deep_red(Rgb c) {
    return c.r > 150 && c.g < 40 && c.b < 40;
}
bool soul_blue(Rgb c) {
    return c.b > 150 && c.r < 100 && c.g < 100;
}

// While the king's swipe breaks the box, the world is seen through blood: nothing on the screen
// has more green or blue than red, yet the king, the skeleton and the flying pieces still show.
TEST_F(KingLateTurnsShotTest, Turn18SeesTheBreakThroughBlood) {
    const Screenshot s = shot_of_turn(18, 100, "turn_18_blood");
    EXPECT_EQ(count_where(s, 0, 0, 639, 479, [](Rgb c) { return c.g > c.r || c.b > c.r; }), 0);
    EXPECT_GT(count_where(s, 0, 0, 639, 479, [](Rgb c) { return c.r > 60; }), 20000);
}

// In the open, the box's black inside and its frame are gone: the raised backdrop shows through
// where the box stood, and the pickup heart is left among the looping fireballs.
TEST_F(KingLateTurnsShotTest, Turn18LeavesTheSoulInTheOpenAmongTheFireballs) {
    const Screenshot s = shot_of_turn(18, 330, "turn_18_open", 320, 330);
    EXPECT_GT(count_where(s, 270, 280, 370, 370, deep_red), 5000);
    EXPECT_GT(count_where(s, 310, 320, 330, 340, [](Rgb c) { return c.r > 240 && c.g < 20; }), 15)
        << "the heart, brighter than the backdrop";
    EXPECT_LT(count_where(s, 260, 251, 380, 255, white), 100) << "no frame over the box";
    EXPECT_GT(count_where(s, 0, 0, 639, 399, [](Rgb c) { return c.r > 200 && c.g > 200; }), 800) << "the curve";
}

// Turns 20 and 23: the blue soul in the hollow of a polygon of bones that fills the rest of the box.
TEST_F(KingLateTurnsShotTest, SlamTurnsShowTheBlueSoulInAHollowOfBones) {
    for (auto [turn, t] : {std::pair{20, 60}, std::pair{23, 40}}) {
        SCOPED_TRACE(turn);
        const Screenshot s = shot_of_turn(turn, t, ("turn_" + std::to_string(turn) + "_polygon").c_str());
        EXPECT_GT(count_where(s, 258, 258, 382, 382, white), 4000);
        EXPECT_GT(count_where(s, 258, 258, 382, 382, soul_blue), 20);
        const int cx = static_cast<int>(turn_field("centerx")), cy = static_cast<int>(turn_field("centery"));
        EXPECT_GT(count_where(s, cx - 8, cy - 8, cx + 8, cy + 8, [](Rgb c) { return c.r < 40 && c.g < 40; }), 200)
            << "the hollow";
        TearDown();
        SetUp();
    }
}

// Turn 21 with its box closed in: the sides of the frame stand 72 further in and a red spear has
// thrust across.
TEST_F(KingLateTurnsShotTest, Turn21ShowsTheBoxClosedOnTheSpears) {
    const Screenshot s = shot_of_turn(21, 310, "turn_21_closed");
    EXPECT_GT(count_where(s, 266, 280, 272, 370, white), 150);
    // The king's white rim may cross there; a wall would fill the strip.
    EXPECT_LT(count_where(s, 438, 240, 446, 300, white), 60) << "where the right side stood";
    EXPECT_GT(count_where(s, 272, 150, 368, 390, deep_red), 100);
}

// Turn 22 after two stars: the box has grown by 40 upward, and the bombs' fire fills the sky.
TEST_F(KingLateTurnsShotTest, Turn22ShowsTheGrownBoxUnderFire) {
    const Screenshot s = shot_of_turn(22, 180, "turn_22_grown");
    EXPECT_GT(count_where(s, 300, 211, 340, 215, white), 150) << "the raised top of the frame";
    EXPECT_LT(count_where(s, 300, 251, 340, 255, white), 100) << "where the top stood";
    EXPECT_GT(count_where(s, 0, 0, 220, 400, white), 200);
}

}  // namespace
