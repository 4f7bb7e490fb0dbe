// The king's turns 18 to 23 in the middle of their attacks, drawn by the real GL renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_turn_kit.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/value.h"
#include "tests/encounters/king_fight_fixture.h"
#include "tests/support/screenshot.h"

namespace {

namespace gfx = engine::gfx;

const int kRobe = gfx::make_color(0x48, 0x30, 0x6e);  // the king's

class KingLateTurnsShotTest : public KingFightTest {
protected:
    KingLateTurnsShotTest() : KingFightTest(offscreen_platform()) {}

    void SetUp() override {
        REQUIRE_GL();
        KingFightTest::SetUp();
    }
    void TearDown() override {
        gfx::shader_reset();
        KingFightTest::TearDown();
    }

    // Turn n entered with its speech closed and played until its counter reads t, with a soul
    // that stays where it is put and keeps its HP; the frame then drawn, kept as NAME.
    Screenshot shot_of_turn(int n, double t, const std::string& name, double soul_x = -1,
                            double soul_y = -1) {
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
        EXPECT_NE(turn(), nullptr);
        return shot_kept_as(name);
    }
    battle_turn_kit* turn() {
        return dynamic_cast<battle_turn_kit*>(engine::rt().first(battle_turn::type_number()));
    }
    double turn_field(const char* name) {
        engine::Value v;
        EXPECT_TRUE(turn() && turn()->get_field(name, v)) << name;
        return v.number();
    }
};

bool white(int c) {
    return red_of(c) > 200 && green_of(c) > 200 && blue_of(c) > 200;
}
bool deep_red(int c) {
    return red_of(c) > 150 && green_of(c) < 40 && blue_of(c) < 40;
}
bool soul_blue(int c) {
    return blue_of(c) > 150 && red_of(c) < 100 && green_of(c) < 100;
}

// While the king's swipe breaks the box, the world is seen through blood: nothing on the screen
// has more green or blue than red, yet the king, the skeleton and the flying pieces still show.
TEST_F(KingLateTurnsShotTest, Turn18SeesTheBreakThroughBlood) {
    const Screenshot s = shot_of_turn(18, 100, "turn_18_blood");
    EXPECT_EQ(s.count_if(0, 0, 639, 479,
                         [](int c) { return green_of(c) > red_of(c) || blue_of(c) > red_of(c); }),
              0);
    EXPECT_GT(s.count_if(0, 0, 639, 479, [](int c) { return red_of(c) > 60; }), 20000);
    EXPECT_GT(s.count_if(0, 0, 639, 479,
                         [](int c) { return red_of(c) > 4 * std::max(green_of(c), blue_of(c)); }),
              20000)
        << "blood's red, with little green or blue in it";
    EXPECT_LT(s.count_if(250, 248, 390, 258, [](int c) { return red_of(c) > 0x40; }), 100)
        << "the box broken";
}

// In the open, the box's black inside and its frame are gone: the raised backdrop shows through
// where the box stood, and the pickup heart is left among the looping fireballs.
TEST_F(KingLateTurnsShotTest, Turn18LeavesTheSoulInTheOpenAmongTheFireballs) {
    const Screenshot s = shot_of_turn(18, 330, "turn_18_open", 320, 330);
    EXPECT_GT(s.count_if(270, 280, 370, 370, deep_red), 5000);
    EXPECT_GT(
        s.count_if(310, 320, 330, 340, [](int c) { return red_of(c) > 240 && green_of(c) < 20; }),
        15)
        << "the heart, brighter than the backdrop";
    EXPECT_LT(s.count_if(260, 251, 380, 255, white), 100) << "no frame over the box";
    EXPECT_GT(
        s.count_if(0, 0, 639, 399, [](int c) { return red_of(c) > 200 && green_of(c) > 200; }), 800)
        << "the curve";
}

// Turns 20 and 23: the blue soul in the hollow of a polygon of bones that fills the rest of the
// box.
TEST_F(KingLateTurnsShotTest, SlamTurnsShowTheBlueSoulInAHollowOfBones) {
    for (auto [turn, t] : {std::pair{20, 60}, std::pair{23, 40}}) {
        SCOPED_TRACE(turn);
        const Screenshot s =
            shot_of_turn(turn, t, ("turn_" + std::to_string(turn) + "_polygon").c_str());
        EXPECT_GT(s.count_if(258, 258, 382, 382, white), 4000);
        EXPECT_GT(s.count_if(258, 258, 382, 382, soul_blue), 20);
        EXPECT_GT(s.count(190, 140, 300, 320, kRobe), 500) << "the king behind it";
        const int cx = static_cast<int>(turn_field("centerx")),
                  cy = static_cast<int>(turn_field("centery"));
        EXPECT_GT(s.count_if(cx - 8, cy - 8, cx + 8, cy + 8,
                             [](int c) { return red_of(c) < 40 && green_of(c) < 40; }),
                  200)
            << "the hollow";
        TearDown();
        SetUp();
    }
}

// Turn 21 with its box closed in: the sides of the frame stand 72 further in and a red spear has
// thrust across.
TEST_F(KingLateTurnsShotTest, Turn21ShowsTheBoxClosedOnTheSpears) {
    const Screenshot s = shot_of_turn(21, 310, "turn_21_closed");
    EXPECT_GT(s.count_if(266, 280, 272, 370, white), 150);
    // The king's white rim may cross there; a wall would fill the strip.
    EXPECT_LT(s.count_if(438, 240, 446, 300, white), 60) << "where the right side stood";
    EXPECT_GT(s.count_if(272, 150, 368, 390, deep_red), 100);
    EXPECT_GT(s.count(275, 260, 365, 380, gfx::kBlack), 6500) << "black inside between them";
}

// Turn 22 after two stars: the box has grown by 40 upward, and the bombs' fire fills the sky.
TEST_F(KingLateTurnsShotTest, Turn22ShowsTheGrownBoxUnderFire) {
    const Screenshot s = shot_of_turn(22, 180, "turn_22_grown");
    EXPECT_GT(s.count_if(300, 211, 340, 215, white), 150) << "the raised top of the frame";
    EXPECT_LT(s.count_if(300, 251, 340, 255, white), 100) << "where the top stood";
    EXPECT_GT(s.count_if(0, 0, 220, 400, white), 200);
    EXPECT_GT(s.count_if(305, 305, 335, 335, deep_red), 30) << "the heart at its middle";
    EXPECT_GT(s.count_if(480, 0, 639, 380, white), 300) << "fire on the right as on the left";
}

}  // namespace
