// The king's turns 7 to 12 in the real fight: what each sets up and leaves behind, the frames
// a player would notice, and that every turn, the talk of turn 12 included, comes to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "attacks/bonemaze.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "attacks/bullet_hand.h"
#include "attacks/bullet_spear.h"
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
#include "tests/encounters/king_fight_fixture.h"

namespace {

constexpr double kRed = 187, kBlue = 98;

class KingTurns7To12 : public KingFightTest {
protected:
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
    // Turn n entered, its speech closed, and played on until its step is about to see frame t.
    void start_turn_at(double n, double t) {
        enter_turn(n);
        through_preparation();
        run_to(t);
    }
    void run_to(double t) {
        while (turn().tl1 < t && Battle_GetState() == BATTLE_STATE_TURN) game.frames(1);
    }
    double soul_object() { return Battle_GetSoulInstance()->object_index(); }
};

constexpr KingTurnFacts::Box kMenuBox{BOARD_UP, BOARD_DOWN, BOARD_LEFT, BOARD_RIGHT};
const KingTurnFacts kTurns[] = {
    // Turns 7 and 8 set no soul: entered straight, they keep the battle's red one.
    {.turn = 7,
     .time = 810,
     .box = {64, 64, 180, 180},
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* ……只需要攻击。", "{font 0}* ...Just need to attack."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 8,
     .time = 1300,
     .box = {50, 64, 150, 150},
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* 突如其来的压力&让你喘不过气。",
                    "{font 0}* Sudden pressure made you&out of breath."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 9,
     .time = 1100,
     .box = {70, 64, 240, 240},
     .soul = "battle_soul_blue",
     .narration = {{"{font 4}* 可怕的东西要来了。", "{font 0}* Something terrible coming."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 10,
     .time = -1,
     .box = {50, 60, 180, 160},
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* 别再来迷宫了。", "{font 0}* No more mazes please."}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 11,
     .time = 1300,
     .box = {80, 80, 80, 80},
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* 瑞尔看起来……{sleep 20}&快要累了……？",
                    "{font 0}* Rell looks...{sleep 20}going to be&tired...?"}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
    {.turn = 12,
     .time = -1,
     .box = {64, 64, 64, 64},
     .soul = "battle_soul_red",
     .narration = {{"{font 4}* 真正的战斗开始了？", "{font 0}* The REAL battle begins?"}},
     .soul_after = "battle_soul_red",
     .box_after = kMenuBox},
};

}  // namespace

TEST_F(KingTurns7To12, EachTurnSetsUpAndLeavesWhatItsRowSays) {
    for (const KingTurnFacts& row : kTurns) check_turn_facts(row);
}

// Turn 6 leaves the blue soul: turn 7 keeps it to its end, turn 8 up to its frame 1000, when it
// turns red.
TEST_F(KingTurns7To12, TheBlueSoulOfTurnSixLastsIntoTurnEight) {
    for (double n : {7, 8}) {
        SCOPED_TRACE(n);
        enter_king_fight();
        skip_opening();
        Battle_SetSoul(kBlue);
        fight_into_turn(n);
        through_preparation();
        EXPECT_EQ(soul_object(), kBlue);
        play_to_end();
        reach_menu(400);
        EXPECT_EQ(soul_object(), n == 7 ? kBlue : kRed);
    }
}

TEST_F(KingTurns7To12, TheSameSeedPlaysTheSameRun) {
    const std::uint64_t first = hash_of_run(17, {7, 8, 9, 10, 11, 12});
    EXPECT_EQ(hash_of_run(17, {7, 8, 9, 10, 11, 12}), first);
    EXPECT_NE(hash_of_run(18, {7, 8, 9, 10, 11, 12}),
              first);  // gates, pushes and cannons are drawn at random
}

// Every eye shows the colour of the spear its gate sends: red when the gap jumps, orange when
// it stays; the eyes hop between x 270 and 240, and a moving gap's rows swap their lengths.
TEST_F(KingTurns7To12, TurnSevensEyesPreviewEachSpear) {
    start_turn_at(7, 0);
    int eyes = 0, moved = 0;
    for (double gate = 0; gate < 810; gate += 90) {
        run_to(gate + 11);
        auto& t7 = only<turn_7>();
        const bullet_spear* spear = nullptr;
        engine::rt().with<bullet_spear>([&](bullet_spear& s) { spear = &s; });  // the newest
        ASSERT_NE(spear, nullptr);
        EXPECT_EQ(spear->_type, t7.ran - 1);
        if (gate + 10 < 780) {
            ASSERT_EQ(count(btbg_flasheye::type_number()), 1);
            const auto& eye = only<btbg_flasheye>();
            EXPECT_EQ(eye.x, eyes % 2 == 0 ? 270 : 240);
            EXPECT_EQ(eye.attack.at(0), t7.ran == 1 ? BEAM_TYPE_NORMAL : BEAM_TYPE_ORANGE);
            ++eyes;
        }
        // The gate's own four bones, 11 frames in from either side of the room.
        std::vector<std::pair<double, double>> gate_bones;  // id, length
        engine::rt().with<bullet_bone>([&](bullet_bone& b) {
            if (std::abs(std::min(b.x, 640 - b.x) - 44) < 1)
                gate_bones.emplace_back(b.id(), b.image_yscale);
        });
        ASSERT_EQ(gate_bones.size(), 4u);
        const bool jumps = t7.ran == 1;
        run_to(gate + 75);
        for (const auto& [id, length] : gate_bones) {
            const engine::Instance* b = engine::rt().find_id(id);
            ASSERT_NE(b, nullptr);
            const double expected =
                jumps ? 17 - length : length;  // a jump gives the other row's length
            EXPECT_NEAR(b->image_yscale, expected, 1e-9);
        }
        moved += jumps;
    }
    EXPECT_EQ(eyes, 9);
    EXPECT_GT(moved, 0);
}

// The wave rises from the bone under the soul; against the left wall that is bone 0, and only
// the bones to its right rise.
TEST_F(KingTurns7To12, TurnNinesWaveFromTheLeftWallRaisesOnlyTheRightHalf) {
    start_turn_at(9, 119);
    soul().x = 88;
    run_to(170);
    auto& t9 = only<turn_9>();
    EXPECT_EQ(t9.centeri, 0);
    const auto height = [&](int i) {
        return engine::rt().find_id(t9.bone.at(static_cast<size_t>(i)))->image_yscale;
    };
    for (int i = 1; i <= 5; ++i) EXPECT_GT(height(i), 1) << i;
    for (double t = 170; t < 240; t += 10) {
        run_to(t);
        EXPECT_EQ(height(0), 1) << t;  // the bone under the spear never rises
    }
}

// The ten black frames: the soul is held at the maze's start and cannot be hit; afterwards it
// moves again. A turn ended in the dark still gives the light and the soul back.
TEST_F(KingTurns7To12, TurnTensBlackoutIsUndoneAlsoWhenTheTurnEndsInIt) {
    for (bool end_in_the_dark : {false, true}) {
        SCOPED_TRACE(end_in_the_dark);
        start_turn_at(10, 121);
        auto& maze = only<bonemaze_gen>();
        EXPECT_EQ(the_fader()->alpha, 1);
        EXPECT_EQ(soul().stinv, 1);
        EXPECT_EQ(soul().moveable, 0);
        EXPECT_EQ(soul().x, maze.xs);
        EXPECT_EQ(board().up, 48);
        if (end_in_the_dark) {
            Battle_EndTurn();
            game.frames(1);
            EXPECT_EQ(count(bonemaze_gen::type_number()), 0);
        } else {
            run_to(131);
        }
        EXPECT_EQ(the_fader()->alpha, 0);
        EXPECT_EQ(soul().stinv, 0);
        EXPECT_EQ(soul().moveable, 1);
        if (!end_in_the_dark) play_to_end();  // the four buttons end it
    }
}

// Every push lands the box on the three-by-three grid, the indices telling where; the push at
// 1020 only sounds.
TEST_F(KingTurns7To12, TurnElevensPushesKeepTheBoxOnItsGrid) {
    start_turn_at(11, 0);
    auto& t11 = only<turn_11>();
    for (double t = 120; t <= 1080; t += 60) {
        run_to(t);
        EXPECT_EQ(board().x, 320 + 60 * t11.xindex) << t;
        EXPECT_EQ(board().y, 260 - 60 * t11.yindex) << t;
        EXPECT_LE(std::abs(t11.xindex), 1);
        EXPECT_LE(std::abs(t11.yindex), 1);
    }
    run_to(1020);
    const int hands = count(bullet_hand::type_number());
    run_to(1021);
    EXPECT_EQ(count(bullet_hand::type_number()), hands);
}

// The talk ends the turn through the king's scene; the music comes back, the bands slide home
// and the menu opens without its MERCY button.
TEST_F(KingTurns7To12, TurnTwelvesTalkEndsInTheBrokenMercyButton) {
    enter_turn(12);
    EXPECT_EQ(backdrop().rtx, BACKDROP_MODE_UPPER);
    const double home = backdrop().effecty;
    through_preparation();
    ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    EXPECT_EQ(skeleton().heads, 9);
    EXPECT_EQ(backdrop().effecty, home - 400);
    EXPECT_EQ(king().shadow, 1);  // the king's scene has begun
    play_to_end();
    reach_menu(400);
    EXPECT_EQ(count(battle_button_mercy::type_number()), 0);
    EXPECT_EQ(king().desm, 1);
    game.frames(40);
    EXPECT_EQ(backdrop().effecty, home);
    EXPECT_EQ(the_fader()->color, 0);
}
