// The king's turns 7 to 12 in the real fight: what each sets up and leaves behind, the frames
// a player would notice, and that every turn, the talk of turn 12 included, comes to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "attacks/bonemaze.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "attacks/bullet_hand.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_zk.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_button.h"
#include "battle/battle_menu.h"
#include "battle/battle_soul.h"
#include "battle/battle_turn_kit.h"
#include "core/camera.h"
#include "encounters/king/turn_10.h"
#include "encounters/king/turn_11.h"
#include "encounters/king/turn_7.h"
#include "encounters/king/turn_9.h"
#include "engine/audio/audio.h"
#include "tests/encounters/king_fight_fixture.h"

namespace {

constexpr double kRed = 187, kBlue = 98, kKept = -1;

class KingTurns7To12 : public KingFightTest {
protected:
    // Through the turn's speech, confirming each page, to the frame its attack starts. A soul
    // that stands still is hit: it must not die.
    void talk_into_turn(double n, double soul_before = kRed) {
        enter_turn(n);
        global().fatelx = 1;
        for (int i = 0; i < 8000 && Battle_GetState() != BATTLE_STATE_TURN; ++i) {
            if (i % 4 == 0) game.tap(kKeyConfirm);
            game.frames(1);
        }
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
        (void)soul_before;
    }
    // The turn played to its own end: turns 10 and 12 end themselves, the maze by its buttons
    // pressed in order, the talk by the king's scene.
    void play_to_end(int most_frames = 2000) {
        for (int i = 0; i < most_frames && Battle_GetState() == BATTLE_STATE_TURN; ++i) {
            press_next_maze_button();
            game.frames(1);
        }
        ASSERT_NE(Battle_GetState(), BATTLE_STATE_TURN);
    }
    void press_next_maze_button() {
        auto* maze = static_cast<bonemaze_gen*>(engine::rt().nth(bonemaze_gen::type_number(), 0));
        battle_soul* s = Battle_GetSoulInstance();
        if (!maze || !s || s->moveable != 1) return;
        engine::rt().with<zy_button>([&](zy_button& b) {
            if (b.puzzle != maze->puzzle) return;
            s->x = b.x + 12;
            s->y = b.y + 12;
        });
    }
    battle_turn_kit& turn() {
        return *dynamic_cast<battle_turn_kit*>(engine::rt().nth(battle_turn::type_number(), 0));
    }
    // Steps until the turn's counter reads t while its step runs next.
    void run_to(double t) {
        while (turn().tl1 < t && Battle_GetState() == BATTLE_STATE_TURN) game.frames(1);
    }
    double soul_object() { return Battle_GetSoulInstance()->object_index(); }
};

struct TurnSettings {
    double turn, time, up, down, left, right;
    double soul_during, soul_after;
    const char* english;
    const char* chinese;
};
const TurnSettings kTurns[] = {
    {7, 810, 64, 64, 180, 180, kKept, kKept, "{font 0}* ...Just need to attack.", "{font 4}* ……只需要攻击。"},
    {8, 1300, 50, 64, 150, 150, kKept, kRed, "{font 0}* Sudden pressure made you&out of breath.",
     "{font 4}* 突如其来的压力&让你喘不过气。"},
    {9, 1100, 70, 64, 240, 240, kBlue, kRed, "{font 0}* Something terrible coming.", "{font 4}* 可怕的东西要来了。"},
    {10, -1, 50, 60, 180, 160, kRed, kRed, "{font 0}* No more mazes please.", "{font 4}* 别再来迷宫了。"},
    {11, 1300, 80, 80, 80, 80, kKept, kKept, "{font 0}* Rell looks...{sleep 20}going to be&tired...?",
     "{font 4}* 瑞尔看起来……{sleep 20}&快要累了……？"},
    {12, -1, 64, 64, 64, 64, kKept, kKept, "{font 0}* The REAL battle begins?", "{font 4}* 真正的战斗开始了？"},
};

// Each turn's set-up, its next menu's narration in both languages, the soul during and after
// it, and the menu box it returns to. A turn that keeps the soul is entered with the blue soul
// that turn 6 leaves.
TEST_F(KingTurns7To12, EachTurnSetsUpAndLeavesWhatItShould) {
    for (const TurnSettings& row : kTurns) {
        for (double language : {LANGUAGE_ENGLISH, LANGUAGE_CHINESE}) {
            SCOPED_TRACE("turn " + std::to_string(row.turn) + " language " + std::to_string(language));
            enter_king_fight();
            global().language = language;
            skip_opening();
            Battle_SetSoul(kBlue);
            fight_into_turn(row.turn);
            EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_TIME, 0), row.time);
            EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_UP, 0), row.up);
            EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_DOWN, 0), row.down);
            EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_LEFT, 0), row.left);
            EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_RIGHT, 0), row.right);
            EXPECT_EQ(soul_object(), row.soul_during == kKept ? kBlue : row.soul_during);
            global().fatelx = 1;
            for (int i = 0; i < 8000 && Battle_GetState() != BATTLE_STATE_TURN; ++i) {
                if (i % 4 == 0) game.tap(kKeyConfirm);
                game.frames(1);
            }
            ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
            EXPECT_EQ(Battle_GetMenuDialog(), language == LANGUAGE_ENGLISH ? row.english : row.chinese);
            if (language == LANGUAGE_CHINESE) continue;  // the end is the same in both
            play_to_end();
            reach_menu(400);
            const double soul_before_end = row.soul_during == kKept ? kBlue : row.soul_during;
            EXPECT_EQ(soul_object(), row.soul_after == kKept ? soul_before_end : row.soul_after);
            EXPECT_EQ(board().x, BOARD_X);
            EXPECT_EQ(board().y, BOARD_Y);
            EXPECT_EQ(board().up, BOARD_UP);
            EXPECT_EQ(board().left, BOARD_LEFT);
        }
    }
}

}  // namespace
