// Sounds the game starts part-way in: each must go on past the point it starts from, or the
// player hears nothing. On OpenAL's loopback mixer a shooter's click is heard for real.

#include <string>

#include "battle/battle_soul_yellow.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/output.h"
#include "engine/input/input.h"
#include "tests/battle/soul_mode_fixture.h"
#include "world/char.h"

namespace {

namespace in = engine::input;

constexpr double kFrame = 1.0 / 60;

engine::PlatformOptions loopback_platform() {
    engine::PlatformOptions options;
    options.audio = engine::AudioMode::Loopback;
    return options;
}

}  // namespace

// Every call that plays a sound from an offset, with the offset it plays it from.
TEST_F(SoulModeTest, EverySoundPlayedFromAnOffsetLastsBeyondIt) {
    const struct {
        const char* sound;
        double from;
        const char* where;
    } kOffsetPlays[] = {
        {"snd_gunshot", YELLOW_SHOT_SOUND_START, "the shooter's shot"},
        {"snd_kaqi", CHAR_PLAYER_RUN_SOUND_START, "the player's running steps"},
    };
    for (const auto& play : kOffsetPlays) {
        const int sound = engine::sound_number(play.sound);
        ASSERT_GE(sound, 0) << play.sound;
        EXPECT_GT(engine::audio::sound_length(sound), play.from + kFrame)
            << play.sound << ", " << play.where;
    }
}

class LoopbackShooterTest : public SoulModeTest {
protected:
    LoopbackShooterTest() : SoulModeTest(loopback_platform()) {}
    void SetUp() override {
        SoulModeTest::SetUp();
        ASSERT_EQ(engine::audio::current_mode(), engine::AudioMode::Loopback)
            << "OpenAL's loopback device cannot be made here";
    }
};

TEST_F(LoopbackShooterTest, AClickIsHeardForMoreThanAFrame) {
    become<battle_soul_yellow>(320, 320);
    in::queue_mouse_move(320, 100);
    game.frames(2);
    engine::audio::stop_all();
    const int gunshot = engine::sound_number("snd_gunshot");
    in::queue_mouse_button(in::kMouseLeft, true);
    game.frames(1);
    in::queue_mouse_button(in::kMouseLeft, false);
    ASSERT_TRUE(engine::audio::is_playing(gunshot)) << "the click plays the shot";
    game.frames(1);
    EXPECT_TRUE(engine::audio::is_playing(gunshot)) << "and it still sounds a frame on";
}
