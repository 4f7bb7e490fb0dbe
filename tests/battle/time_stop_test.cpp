#include <algorithm>

#include "battle/battle_bullet.h"
#include "battle/battle_soul_cyan.h"
#include "battle/battle_turn.h"
#include "core/globals.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/battle/soul_mode_fixture.h"

namespace {

int sound(const char* name) {
    return engine::sound_number(name);
}

}  // namespace

class TimeStopTest : public SoulModeTest {
protected:
    void SetUp() override {
        SoulModeTest::SetUp();
        cyan = &become<battle_soul_cyan>();
        game.frames(2);
        engine::audio::stop_all();
    }

    // A bone drifting right far from the heart.
    test_bullet* drifting_bullet() {
        auto* b = engine::rt().create<test_bullet>(240, 240);
        b->set_direction(0);
        b->set_speed(0.5);
        return b;
    }

    void stop_time() { game.tap(kKeyConfirm); }

    battle_soul_cyan* cyan = nullptr;
};

TEST_F(TimeStopTest, BulletsStandStillForEightHundredFramesAndTimeStopsAgainNineHundredAfter) {
    test_bullet* bullet = drifting_bullet();
    game.frames(100);
    stop_time();  // the stop's first frame
    ASSERT_EQ(cyan->timestop_start, 1);
    const double x = bullet->x;
    game.frames(799);
    EXPECT_EQ(bullet->x, x) << "still frozen 799 frames on";
    EXPECT_TRUE(bullet->frozen);
    game.frames(1);  // frame 800: time runs again
    EXPECT_EQ(cyan->timestop_start, 0);
    EXPECT_FALSE(bullet->frozen);
    game.frames(1);
    EXPECT_GT(bullet->x, x);
    game.frames(48);
    stop_time();  // 850 after the stop began: refused
    EXPECT_EQ(cyan->timestop_start, 0);
    game.frames(48);
    stop_time();  // 899
    EXPECT_EQ(cyan->timestop_start, 0);
    game.frames(1);
    stop_time();  // 901
    EXPECT_EQ(cyan->timestop_start, 1);
}

TEST_F(TimeStopTest, TheTurnPausesWithTimeAndAFrozenBulletStillHurts) {
    stop_time();
    engine::Instance* turn = engine::rt().nth(battle_turn::type_number(), 0);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->field("start").number(), 0);
    global().fatelx = 1;
    Player_SetHp(20);
    auto* bullet = engine::rt().create<test_bullet>(cyan->x, cyan->y);
    game.frames(3);
    EXPECT_TRUE(bullet->frozen);
    const double hp = Player_GetHp();
    game.frames(4);
    EXPECT_LT(Player_GetHp(), hp) << "touching a frozen bullet still hurts";
    game.frames(800);
    EXPECT_EQ(turn->field("start").number(), 1);
}

TEST_F(TimeStopTest, TheScreenWarpsInvertsAndTurnsGrey) {
    cyan->x = 240, cyan->y = 300;
    stop_time();
    EXPECT_DOUBLE_EQ(cyan->center[0], 0.375);
    EXPECT_DOUBLE_EQ(cyan->center[1], 0.625);
    game.frames(120);  // stop frame 120
    EXPECT_NEAR(cyan->offset, 3, 1e-9);
    EXPECT_EQ(cyan->gray, 1);
    game.frames(50);  // 170
    EXPECT_NEAR(cyan->_indensity, 0, 1e-9);
    EXPECT_EQ(cyan->_offset, 170);
    game.frames(1);
    EXPECT_EQ(cyan->_offset, 0);
    game.frames(700);
    EXPECT_LT(cyan->gray, 1);
}

// At its end the stop brings back the practice music alone and leaves every other sound it
// paused; a turn ended from outside during the stop brings back every one.
TEST_F(TimeStopTest, PausedSoundsAfterTheStopEndsAndAfterTheTurnEndsDuringIt) {
    const int noise = sound("snd_noise");
    engine::audio::play_sound(noise, 1, true);
    stop_time();
    EXPECT_TRUE(engine::audio::is_paused(noise));
    auto voices = engine::audio::playing_sounds();
    EXPECT_NE(std::find(voices.begin(), voices.end(), sound("snd_timestop_start")), voices.end());
    game.frames(800);
    EXPECT_EQ(cyan->timestop_start, 0);
    EXPECT_TRUE(engine::audio::is_paused(noise));

    engine::audio::stop_all();
    game.frames(100);
    engine::audio::play_sound(noise, 1, true);
    stop_time();
    ASSERT_EQ(cyan->timestop_start, 1);
    game.frames(10);
    Battle_EndTurn();
    game.frames(1);
    EXPECT_TRUE(engine::audio::is_playing(noise));
    EXPECT_FALSE(engine::audio::is_paused(noise));
}

TEST_F(TimeStopTest, ReplacingTheSoulDuringTheStopLetsTimeRunAgain) {
    test_bullet* bullet = drifting_bullet();
    stop_time();
    game.frames(5);
    Battle_SetSoul(187);
    const double x = bullet->x;
    game.frames(2);
    EXPECT_FALSE(bullet->frozen);
    EXPECT_GT(bullet->x, x);
}
