// The king's turns 13 to 17: each turn's table row, and what each timed turn does on its frames.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_fire.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_menu.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_turn.h"
#include "encounters/king/turn_15.h"
#include "tests/encounters/king_turns_13_17_fixture.h"

namespace {

constexpr KingTurnFacts::Box kMenuBox{BOARD_UP, BOARD_DOWN, BOARD_LEFT, BOARD_RIGHT};
constexpr KingTurnFacts::Box kSmallBox{64, 64, 64, 64};
const KingTurnFacts kTurnRows[] = {
    {13, -1, kSmallBox, "battle_soul_red",
     KingTurnFacts::Narration{"{font 4}* 真正的战斗开始了。", "{font 0}* The REAL battle begins."},
     "battle_soul_red", kMenuBox},
    {14,
     600,
     {128, 64, 240, 240},
     "battle_soul_red",
     KingTurnFacts::Narration{"{font 4}* 别看我，继续攻击就好。",
                              "{font 0}* Don't watch me, just keep attacking."},
     "battle_soul_red",
     kMenuBox},
    {15, 770, kSmallBox, "battle_soul_red", std::nullopt, "battle_soul_red", kMenuBox},
    {16, -1, kSmallBox, "battle_soul_red", std::nullopt, "battle_soul_red", kMenuBox},
    {17, 600, kSmallBox, "battle_soul_red", std::nullopt, "battle_soul_red", kMenuBox},
};

}  // namespace

class KingTurns13To17Test : public LateTurnTest {
protected:
    // Steps until the turn's counter has reached t (the step for t has run).
    void run_to(double t) {
        while (turn() && turn()->tl1 < t + (turn()->set_up().counts_from_one ? 0 : 1))
            game.frames(1);
    }
};

// Time, box, soul and narration in both languages as each turn's row gives them; at its end the
// red soul and the menu's box again, with no set-up left over.
TEST_F(KingTurns13To17Test, EachTurnKeepsItsTableRow) {
    for (const KingTurnFacts& row : kTurnRows) {
        check_turn_facts(row);
        EXPECT_EQ(count(rand_0::type_number()), 0);
        TearDown();
        SetUp();
    }
}

// While each turn runs, the skeleton shows face 2 and both enemies sway.
TEST_F(KingTurns13To17Test, EachTurnSetsTheEnemiesSwaying) {
    for (const KingTurnFacts& row : kTurnRows) {
        SCOPED_TRACE(row.turn);
        enter_turn(row.turn);
        king().moving = skeleton().moving = 0;
        read_speech_until_started();
        EXPECT_EQ(skeleton().heads, 2);
        EXPECT_EQ(skeleton().moving, 1);
        EXPECT_EQ(king().moving, 1);
        TearDown();
        SetUp();
    }
}

// The same seed plays turns 13 to 17 the same way; another seed another way.
TEST_F(KingTurns13To17Test, TheSameSeedGivesTheSameRun) {
    const std::uint64_t first = hash_of_run(21, {13, 14, 15, 16, 17});
    TearDown();
    SetUp();
    EXPECT_EQ(hash_of_run(21, {13, 14, 15, 16, 17}), first);
    TearDown();
    SetUp();
    EXPECT_NE(hash_of_run(22, {13, 14, 15, 16, 17}), first);
}

// Turn 14: every 90 frames a spear from each side on two different rows of the box; from the
// second pair on the box squeezes from 240 to 96 on each side and opens again.
TEST_F(KingTurns13To17Test, TurnFourteenThrustsOnTwoRowsAndSqueezesTheBox) {
    play_turn(14, 5);
    const double top = board().y - board().up;
    for (const double t : {90.0, 180.0, 270.0, 360.0, 450.0, 540.0}) {
        SCOPED_TRACE(t);
        const std::vector<engine::Instance*> before =
            engine::rt().list(bullet_spear::type_number());
        run_to(t);
        std::set<double> rows;
        for (engine::Instance* s : engine::rt().list(bullet_spear::type_number()))
            if (std::find(before.begin(), before.end(), s) == before.end()) rows.insert(s->y - top);
        EXPECT_EQ(rows.size(), 2u);
        for (const double row : rows) EXPECT_TRUE(row == 25 || row == 89 || row == 153) << row;
    }
    TearDown();
    SetUp();
    play_turn(14, 5);
    const struct {
        double t, left;
    } squeeze[] = {{50, 240}, {131, 224}, {139, 96}, {160, 156}, {174, 240}, {229, 96}, {264, 240}};
    for (const auto& s : squeeze) {
        run_to(s.t);
        EXPECT_EQ(board().left, s.left) << s.t;
        EXPECT_EQ(board().right, s.left) << s.t;
    }
}

// Turn 15: every 50 frames from 20 a star around the soul with one arm more and arms 5 units
// longer, the box growing with it; the first has three arms of 35 whose inner ends lie some
// 13 px from the soul (8 px out and 5 px aside).
TEST_F(KingTurns13To17Test, TurnFifteenSetsStarsOfBonesAroundTheSoul) {
    play_turn(15, 9);
    auto& t15 = *static_cast<turn_15*>(turn());
    run_to(20);
    EXPECT_EQ(t15.height, 35);
    EXPECT_EQ(t15.length, 8);
    EXPECT_EQ(t15.edge, 4);
    const std::vector<engine::Instance*> arms = engine::rt().list(bullet_bone::type_number());
    ASSERT_EQ(arms.size(), 3u);
    game.frames(50);  // risen
    for (engine::Instance* arm : arms) {
        EXPECT_NEAR(arm->image_yscale, 35, 0.01);
        const double half = arm->image_yscale * BONE_UNIT_PX / 2;
        const double axis = (arm->image_angle + 90) * std::numbers::pi / 180;
        const double inner_x = arm->x - std::cos(axis) * half,
                     inner_y = arm->y + std::sin(axis) * half;
        const double near_end = std::min(std::hypot(inner_x - t15.centerx, inner_y - t15.centery),
                                         std::hypot(arm->x + std::cos(axis) * half - t15.centerx,
                                                    arm->y - std::sin(axis) * half - t15.centery));
        EXPECT_NEAR(near_end, 12.6, 0.1);
    }
    EXPECT_EQ(board().up, 74);
    EXPECT_EQ(board().left, 69);
    run_to(70);
    EXPECT_EQ(engine::rt().list(bullet_bone::type_number()).size() - 3, 4u);
    run_to(90);
    EXPECT_EQ(count(bullet_fire_bigbomb::type_number()), 1);
}

// Turn 17: two bones pass the box every 30 frames; a warning sounds from 15 for 60 frames, and
// at 75 a column of 25 flames rises through the middle.
TEST_F(KingTurns13To17Test, TurnSeventeenPassesBonesAndRaisesAFireColumn) {
    play_turn(17, 4);
    EXPECT_EQ(count(bullet_bone::type_number()), 2);
    engine::rt().with<bullet_bone>([](bullet_bone& b) {
        EXPECT_EQ(b.show, 1);
        EXPECT_EQ(b.speed(), 3);
        EXPECT_EQ(b.image_yscale, 30);
    });
    run_to(15);
    EXPECT_EQ(count(btbg_waring::type_number()), 1);
    run_to(74);
    EXPECT_EQ(count(btbg_waring::type_number()), 1);
    EXPECT_EQ(count(bullet_fire_0::type_number()), 0);
    run_to(75);
    EXPECT_EQ(count(btbg_waring::type_number()), 0);
    EXPECT_EQ(count(bullet_fire_0::type_number()), 25);
    run_to(90);
    EXPECT_EQ(count(bullet_bone::type_number()) >= 4, true);
}
