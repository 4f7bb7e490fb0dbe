/*
 * Tests the state of the game just after launch and after a restart with F2: the first room, the
 * persistent service objects, the flag values of a new game, the play-time counter, the music and
 * the sprite pages. Each test makes its own GameHarness instead of sharing a fixture, because the
 * number of frames since launch matters. Results are read from the flags, the globals and the
 * runtime's instance lists.
 */
#include <gtest/gtest.h>

#include "core/bgm.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/world.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/runtime/object_type.h"
#include "tests/support/game_harness.h"

namespace {

// The name must belong to a registered object type, since the entry found is read straight away.
int object(const char* name) {
    return engine::ObjectRegistry::get().find(name)->number;
}

// An unset slot answers -999, so it cannot pass for a real 0.
double flag(int type, int slot) {
    return Flag_Get(type, slot, -999).number();
}

}  // namespace

TEST(Startup, ReachesTheLogoWithTheServicesInPlace) {
    GameHarness game;
    // Set before the first frame, so that the 0 read below proves that startup resets it.
    global().kr = 7;
    game.frames(2);
    auto& rt = game.runtime();
    EXPECT_EQ(rt.room_def()->name, "room_logo");
    EXPECT_EQ(global().kr, 0);
    EXPECT_EQ(flag(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM),
              engine::RoomRegistry::get().find("room_logo")->number);
    for (const char* service : {"world", "camera", "fader", "border"}) {
        auto all = rt.list(object(service));
        // One of each is required, and the assertion also guards front(), which needs a list that
        // is not empty.
        ASSERT_EQ(all.size(), 1u) << service;
        EXPECT_TRUE(all.front()->persistent) << service;
    }
    EXPECT_EQ(rt.nth(engine::kAll, 0)->object_index(), world::type_number());  // world comes first
}

TEST(Startup, NewGameFlagValues) {
    GameHarness game;
    game.frames(1);
    const struct {
        int type, slot;
        engine::Value value;
    } expected[] = {{0, FLAG_STATIC_NAME, "PLAYER"},
                    {0, FLAG_STATIC_LV, 19},
                    {0, FLAG_STATIC_HP_MAX, 92},
                    {0, FLAG_STATIC_HP, 92},
                    {0, FLAG_STATIC_ATK, 10},
                    {0, FLAG_STATIC_DEF, 10},
                    {0, FLAG_STATIC_SPD, 2},
                    {0, FLAG_STATIC_INV, 40},
                    {0, FLAG_STATIC_MENU_FIGHT, 190},
                    {0, FLAG_STATIC_WEAPON, 213},
                    {0, FLAG_STATIC_ARMOR, 214},
                    {0, 14, 145},
                    {0, 15, 61},
                    {0, 16, 143},
                    {0, 17, 135},
                    {0, 18, 135},
                    {0, 19, 135},
                    {0, 20, 57},
                    {0, 21, 57},
                    {2, FLAG_TEMP_RETURN_ROOM, -1},
                    {2, FLAG_TEMP_WARP_LANDMARK, -4},
                    {2, FLAG_TEMP_WARP_DIR, -1},
                    {2, FLAG_TEMP_DEATH_TURN, 0}};
    // The default is a string that no row expects, so a slot that was never written fails even
    // where the expected value is 0 or -1.
    for (const auto& e : expected)
        EXPECT_EQ(Flag_Get(e.type, e.slot, "unset"), e.value)
            << "type " << e.type << " slot " << e.slot;
    // Everything else stays unset: the bonuses, EXP, gold, play time, phones, boxes, and the other
    // types.
    for (int slot : {FLAG_STATIC_ATK_ITEM, FLAG_STATIC_DEF_ITEM, FLAG_STATIC_EXP, FLAG_STATIC_GOLD,
                     FLAG_STATIC_TIME, FLAG_STATIC_PHONE, FLAG_STATIC_BOX, 34})
        EXPECT_EQ(Flag_Get(0, slot, "unset"), engine::Value("unset")) << slot;
    EXPECT_FALSE(Flag_Clear(FLAG_TYPE_DYNAMIC));  // never made
    EXPECT_FALSE(Flag_Clear(FLAG_TYPE_INFO));
}

TEST(Startup, PlayTimeTicksEverySixtyOneFrames) {
    GameHarness game;  // counted from launch
    // The tick falls on the 61st frame, so after 60 frames the counter still reads 0.
    game.frames(60);
    EXPECT_EQ(Flag_Get(0, FLAG_STATIC_TIME, 0).number(), 0);
    game.frames(1);
    EXPECT_EQ(Flag_Get(0, FLAG_STATIC_TIME, 0).number(), 1);
    // The tenth tick is due on frame 10 × 61 = 610. With 61 frames gone, 548 more lead to frame
    // 609, where the counter still reads 9.
    game.frames(610 - 61 - 1);
    EXPECT_EQ(Flag_Get(0, FLAG_STATIC_TIME, 0).number(), 9);
    game.frames(1);
    EXPECT_EQ(Flag_Get(0, FLAG_STATIC_TIME, 0).number(), 10);
}

TEST(Startup, F2RestartsTheRunWithNewGameValues) {
    GameHarness game;
    game.frames(3);
    // One flag and one global are moved off their new-game values, so that the restart has
    // something to put back.
    Flag_Set(0, FLAG_STATIC_LV, 3);
    global().fatelx = 1;
    game.tap(engine::input::kF2);
    game.frames(2);
    EXPECT_EQ(Flag_Get(0, FLAG_STATIC_LV, 0), engine::Value(19));
    EXPECT_EQ(global().fatelx, 0);
    EXPECT_EQ(game.runtime().room_def()->name, "room_logo");
    // The world is persistent, so the restart has to remove the old one or there would be two.
    EXPECT_EQ(game.runtime().count(world::type_number()), 1);
}

// A restart ends the run's music with it, and the locale it loads again takes the old
// sprites' pages instead of adding new ones.
TEST(Startup, F2StopsTheMusicAndReloadsTheLocaleInTheSameMemory) {
    GameHarness game;
    game.frames(3);
    // Asserted to be playing first, or the silence after the restart would prove nothing.
    ASSERT_TRUE(BGM_Play(0, engine::sound_number("MUSIC_KING"), true));
    game.frames(1);
    ASSERT_TRUE(BGM_IsPlaying(0));
    // Counted once the locale is loaded. Three restarts follow, so pages added by each reload
    // would show up in the total.
    size_t pages = engine::Assets::get().page_count();
    for (int i = 0; i < 3; ++i) {
        game.tap(engine::input::kF2);
        game.frames(2);
    }
    EXPECT_FALSE(BGM_IsPlaying(0));
    // Only the new run's logo sounds.
    for (int sound : engine::audio::playing_sounds())
        EXPECT_EQ(sound, engine::sound_number("snd_logo"));
    EXPECT_EQ(engine::Assets::get().page_count(), pages);
    // An unchanged page count would also fit a locale that was never loaded again, so a known
    // sprite is looked up too.
    EXPECT_TRUE(Lang_IsSpriteExists("battle.button.fight"));
}
