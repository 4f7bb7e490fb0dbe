// The debug overlay: it keeps the player alive and karma small, its keys change
// the game's speed, the turn, and the king's spear and backdrop, and it shows the
// turn, the speed and where the game image sits in the window.
#include "battle/debug.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "battle/battle_turn.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/game_harness.h"

namespace {

namespace in = engine::input;

bool drew_text(double x, double y, const std::string& text) {
    for (const auto& r : engine::gfx::draw_log())
        if (r.op == "text" && r.x == x && r.y == y && r.text == text) return true;
    return false;
}

class DebugOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.frames(1);
        engine::rt().create<debug>(0, 0);
    }
    void TearDown() override { engine::window::set_fullscreen(false); }
    void hold(int key, int frames) {
        game.key(key, true);
        game.frames(frames);
        game.key(key, false);
        game.frames(1);
    }
    double speed() { return engine::rt().room_speed(); }

    GameHarness game;
};

class DebugOverlayBattleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter_battle();
        engine::rt().create<debug>(0, 0);
        game.frames(1);
    }
    void press(int key) {
        game.key(key, true);
        game.frames(3);  // a press acts once, however long the key is held
        game.key(key, false);
        game.frames(1);
    }
};

}  // namespace

TEST_F(DebugOverlayTest, ItStandsOnTopAndClearsGl) {
    global().gl = 5;
    auto* overlay = engine::rt().create<debug>(0, 0);
    EXPECT_EQ(overlay->depth, -1000);
    EXPECT_EQ(global().gl, 0);
}

// Healing keeps to HP max minus karma, and karma is cut back only after the heal.
TEST_F(DebugOverlayTest, LowHpIsHealedAndKarmaKeptSmall) {
    const struct {
        double hp, kr, hp_after, kr_after;
    } cases[] = {
        {10, 0, 60, 0},    // below 20: 50 more
        {19, 40, 52, 1},   // capped at 92 - 40, then karma falls to 1
        {20, 0, 20, 0},    // 20 is not low
        {50, 11, 50, 1},   // karma above 10
        {10, 10, 60, 10},  // karma of 10 stays
        {0, 0, 50, 0},
    };
    for (const auto& c : cases) {
        Player_SetHp(c.hp);
        global().kr = c.kr;
        game.frames(1);
        EXPECT_EQ(Player_GetHp(), c.hp_after) << c.hp << " " << c.kr;
        EXPECT_EQ(global().kr, c.kr_after) << c.hp << " " << c.kr;
    }
}

TEST_F(DebugOverlayTest, AAndCtrlHeldChangeTheGameSpeedEveryFrame) {
    hold('A', 3);
    EXPECT_EQ(speed(), 57);
    hold(in::kCtrl, 5);
    EXPECT_EQ(speed(), 62);
    game.key('A', true);
    hold(in::kCtrl, 4);  // both: no change
    game.key('A', false);
    EXPECT_EQ(speed(), 61);  // the frame A was still held alone
    engine::rt().set_room_speed(2);
    hold('A', 5);
    EXPECT_EQ(speed(), 1);  // never below 1
}

TEST_F(DebugOverlayTest, SpaceTurnsTheKingsSpearAndNumpad2StepsTheBackdrop) {
    hold(in::kSpace, 3);  // nothing to turn yet
    // The king and his backdrop, reached by their names as the overlay reaches them.
    engine::Instance* king = game.create_named("enemy_Borvak");
    engine::Instance* backdrop = game.create_named("effect_borvak");
    ASSERT_TRUE(king && backdrop);
    king->set_field("angle_spear", 10);
    hold(in::kSpace, 3);
    EXPECT_EQ(king->field("angle_spear").number(), 25);
    hold(in::kNumpad0 + 2, 3);
    EXPECT_EQ(backdrop->field("rtx").number(), 1);
}

TEST_F(DebugOverlayTest, ItShowsTheTurnTheSpeedAndTheGameImagesPlace) {
    struct Line {
        double x, y;
        const char* text;
    };
    auto shows = [&](std::initializer_list<Line> lines) {
        engine::gfx::draw_log_clear();
        game.frames(1);
        for (const Line& line : lines)
            EXPECT_TRUE(drew_text(line.x, line.y, line.text)) << line.text;
    };
    engine::gfx::draw_log_enable(true);
    shows({{10, 20, "Turn:0"},
           {10, 50, "FPS:60"},
           {10, 80, "X:0"},
           {80, 80, "Y:0"},
           {10, 110, "W:640"},
           {80, 110, "H:480"}});
    // Full screen on a 1920×1080 display: the image is scaled 2.25 times and centred.
    engine::window::set_fullscreen(true);
    game.frames(1);
    shows({{10, 80, "X:240"}, {80, 80, "Y:0"}, {10, 110, "W:1440"}, {80, 110, "H:1080"}});
    engine::gfx::draw_log_enable(false);
}

TEST_F(DebugOverlayBattleTest, NumpadZeroAndOneStepTheTurnNumber) {
    const double turn = Battle_GetTurnNumber();
    press(in::kNumpad0);
    EXPECT_EQ(Battle_GetTurnNumber(), turn + 1);
    press(in::kNumpad0);
    press(in::kNumpad0 + 1);
    EXPECT_EQ(Battle_GetTurnNumber(), turn + 1);
}

TEST_F(DebugOverlayBattleTest, AltEndsTheTurnOnlyInTheTurn) {
    battle_test_setup().time = -1;  // a turn that never ends by itself
    press(in::kAlt);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
    start_turn();
    while (Battle_GetState() != BATTLE_STATE_TURN) game.frames(1);
    press(in::kAlt);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_POST_TURN);
}
