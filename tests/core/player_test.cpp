/*
 * Checks the player's arithmetic against small tables of known values: HP changes under the kr
 * global, the figures for an LV, levelling up from EXP, the damage formula and the sub-steps of a
 * soul's movement. Each test starts a fresh game and runs one frame, then sets values through the
 * Player setters and reads the results back through the getters. The tests share no state in the
 * fixture beyond the game itself, so each sets what it depends on first.
 */
#include "core/player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/globals.h"
#include "tests/support/game_harness.h"

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override { game.frames(1); }
    GameHarness game;
};

TEST_F(PlayerTest, HurtAndHealWithKarma) {
    const struct {
        double hp, hp_max, kr, change, after;  // change > 0 heals, < 0 hurts
    } cases[] = {
        {50, 92, 0, 60, 92}, {50, 92, 10, 60, 82},
        {85, 92, 10, 1, 82},  // a heal can bring HP down to the cap
        {5, 92, 0, -9, 0},   {5, 92, 0, 9, 14},
        {92, 92, 0, 0, 92},
    };
    // kr lowers the ceiling of a heal: 92 - 10 leaves 82, so 50 + 60 stops there, while without kr
    // it reaches 92. A hurt stops at the bottom, so 5 - 9 gives 0.
    for (const auto& c : cases) {
        Player_SetHp(c.hp);
        Player_SetHpMax(c.hp_max);
        global().kr = c.kr;
        // A change of 0 goes through Player_Heal, which must leave full HP as it is.
        c.change >= 0 ? Player_Heal(c.change) : Player_Hurt(-c.change);
        EXPECT_EQ(Player_GetHp(), c.after) << c.hp << " " << c.kr << " " << c.change;
    }
    global().kr = 0;
    Player_SetHp(5);
    Player_Hurt(-9);  // a negative hurt heals
    EXPECT_EQ(Player_GetHp(), 14);
}

TEST_F(PlayerTest, LevelTable) {
    const struct {
        double lv, hp_max, atk, def, exp;
    } rows[] = {{1, 20, 10, 10, -1},     {2, 24, 12, 10, 10},      {4, 32, 16, 10, 110},
                {5, 36, 18, 11, 230},    {9, 52, 26, 12, 1830},    {13, 68, 34, 13, 10730},
                {17, 84, 42, 14, 47730}, {19, 92, 46, 14, 122730}, {20, 99, 48, 14, 222729},
                {21, 99, 50, 15, -1}};
    // Max HP rises by 4 an LV up to 92 at LV 19, then jumps to 99 and stays. DEF gains 1 every
    // fourth LV, at 5, 9, 13, 17 and 21. EXP is -1 at LV 1 and past LV 20, where there is no
    // threshold to reach.
    for (const auto& r : rows) {
        EXPECT_EQ(Player_GetLvHpMax(r.lv), r.hp_max) << r.lv;
        EXPECT_EQ(Player_GetLvAtk(r.lv), r.atk) << r.lv;
        EXPECT_EQ(Player_GetLvDef(r.lv), r.def) << r.lv;
        EXPECT_EQ(Player_GetLvExp(r.lv), r.exp) << r.lv;
    }
}

TEST_F(PlayerTest, LevellingUpClimbsToTheHighestReachedLv) {
    Player_SetLv(1);
    Player_SetExp(500);
    EXPECT_TRUE(Player_UpdateLv());
    EXPECT_EQ(Player_GetLv(), 6);  // 7 needs 530
    Player_SetLv(19);
    Player_SetExp(222729);
    Player_SetHp(50);
    EXPECT_TRUE(Player_UpdateLv());
    EXPECT_EQ(Player_GetLv(), 20);
    EXPECT_EQ(Player_GetHpMax(), 99);
    EXPECT_EQ(Player_GetAtk(), 48);
    EXPECT_EQ(Player_GetDef(), 14);
    EXPECT_EQ(Player_GetHp(), 50);  // HP stays
    // The answer tells whether the LV changed, so a second call with the same EXP says no.
    EXPECT_FALSE(Player_UpdateLv());
}

TEST_F(PlayerTest, DamageFormulaAndTotals) {
    Player_SetHp(92);
    Player_SetDef(10);
    EXPECT_EQ(Player_CalculateDamage(5), 11);
    Player_SetHp(10);
    Player_SetDef(20);
    EXPECT_EQ(Player_CalculateDamage(5), 1);
    Player_SetAtk(10);
    Player_SetAtkItem(3);
    EXPECT_EQ(Player_GetAtkTotal(), 13);  // no battle, no battle bonus
    EXPECT_FALSE(Player_IsInBattle());
    EXPECT_EQ(Player_GetRoomName(-1), "--");
    EXPECT_EQ(Player_GetRoomName(5), "");
}

TEST_F(PlayerTest, ASoulTakesTenStepsAPixelUpToAScreenAFrame) {
    const struct {
        double speed;
        long steps;
    } cases[] = {{2, 20},     {1, 10},     {0.04, 0},
                 {0, 0},      {-3, 0},     {std::nan(""), 0},
                 {640, 6400}, {1e9, 6400}, {std::numeric_limits<double>::infinity(), 6400}};
    // The product is cut to whole steps: 0.04 pixels make 0.4 of a step, so none. Negative and NaN
    // speeds also give 0, and the cap of 640 × 10 = 6400 keeps the count finite for an infinite
    // speed.
    for (const auto& c : cases) EXPECT_EQ(Player_GetSpeedSubSteps(c.speed), c.steps) << c.speed;
}
