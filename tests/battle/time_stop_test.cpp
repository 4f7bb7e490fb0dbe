#include <algorithm>

#include "attacks/bullet_fire.h"
#include "battle/battle_bullet.h"
#include "battle/battle_soul_cyan.h"
#include "battle/battle_soul_red.h"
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

    // A spiral fireball that answers the stop, circling far above the heart, harmless.
    bullet_fire_HGB_circle* spiral() {
        auto* f = engine::rt().create<bullet_fire_HGB_circle>(0, 0);
        f->xs = 320, f->ys = 100, f->len = 60, f->vi = -0.05, f->vr = 1,
        f->typo = BULLET_TYPE_HARMLESS;
        return f;
    }
    // A plain fireball drifting right far from the heart.
    bullet_fire_norm* drifting_fire() {
        auto* f = engine::rt().create<bullet_fire_norm>(40, 60);
        f->set_direction(0);
        f->set_speed(0.5);
        return f;
    }

    void stop_time() { game.tap(kKeyConfirm); }

    battle_soul_cyan* cyan = nullptr;
};

// Time stops for the spirals that were there when it stopped: they hold radius and angle for
// 800 frames and go on from there. A plain fireball keeps flying, and a spiral made during the
// stop heard nothing and turns as ever.
TEST_F(TimeStopTest, OnlyTheSpiralsThatHeardTheStopHoldForEightHundredFrames) {
    bullet_fire_HGB_circle* held = spiral();
    bullet_fire_norm* plain = drifting_fire();
    game.frames(100);
    stop_time();  // the stop's first frame
    ASSERT_EQ(cyan->timestop_start, 1);
    const double len = held->len, dir = held->dir, plain_x = plain->x;
    bullet_fire_HGB_circle* late = spiral();
    game.frames(799);
    EXPECT_EQ(held->len, len) << "holds its radius 799 frames on";
    EXPECT_EQ(held->dir, dir);
    EXPECT_DOUBLE_EQ(plain->speed(), 0.5);
    EXPECT_NEAR(plain->x - plain_x, 0.5 * 799, 1e-6) << "a plain fireball keeps flying";
    EXPECT_NEAR(late->dir, 799, 1e-6) << "a spiral made during the stop turns as ever";
    game.frames(1);  // frame 800: time runs again, and the spiral goes on where it stopped
    EXPECT_EQ(cyan->timestop_start, 0);
    EXPECT_NEAR(held->len, len - 0.05, 1e-9);
    EXPECT_NEAR(held->dir, dir + 1, 1e-9);
    game.frames(1);
    EXPECT_NEAR(late->dir, 801, 1e-6) << "the late one never stopped, nor stopped at the end";
}

TEST_F(TimeStopTest, TimeStopsAgainNineHundredFramesAfterItLastStopped) {
    stop_time();
    game.frames(849);
    stop_time();  // 850 after the stop began: refused
    EXPECT_EQ(cyan->timestop_start, 0);
    game.frames(48);
    stop_time();  // 899
    EXPECT_EQ(cyan->timestop_start, 0);
    game.frames(1);
    stop_time();  // 901
    EXPECT_EQ(cyan->timestop_start, 1);
}

TEST_F(TimeStopTest, TheTurnPausesWithTime) {
    stop_time();
    engine::Instance* turn = engine::rt().nth(battle_turn::type_number(), 0);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->field("start").number(), 0);
    game.frames(799);
    EXPECT_EQ(turn->field("start").number(), 0);
    game.frames(1);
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
    bullet_fire_HGB_circle* held = spiral();
    stop_time();
    game.frames(5);
    const double dir = held->dir;
    Battle_SetSoul(battle_soul_red::type_number());
    game.frames(2);
    EXPECT_NEAR(held->dir, dir + 2, 1e-9);
}
