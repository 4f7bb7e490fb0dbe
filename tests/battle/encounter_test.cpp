/*
 * Checks the table of encounters and what starting one does. The first tests read and replace
 * records, and those after them start encounters without a transition and look at the room, the
 * enemies and the flags. EncounterTransitionTest adds an overworld player and a camera and steps
 * through the animated start frame by frame, up to the change to room_battle. Records are written
 * with Encounter_Set before Encounter_Start uses them.
 */
#include "battle/battle_enemy.h"
#include "battle/encounter_anim.h"
#include "core/camera.h"
#include "core/flag.h"
#include "engine/runtime/random.h"
#include "tests/battle/battle_fixture.h"
#include "world/char.h"

TEST_F(BattleTest, TheTableHoldsFiveEncountersWithTheirDefaults) {
    for (double id : {0, 1, 2, 3, 4}) EXPECT_TRUE(Encounter_IsExists(id)) << id;
    EXPECT_FALSE(Encounter_IsExists(5));
    // A record has three enemy slots, 0 to 2. An empty slot and an index past the last one both
    // answer -1.
    EXPECT_EQ(Encounter_GetEnemy(ENCOUNTER_NOTHING, 0), -1);
    EXPECT_EQ(Encounter_GetEnemy(ENCOUNTER_NOTHING, 1), battle_enemy::type_number());
    EXPECT_EQ(Encounter_GetEnemy(ENCOUNTER_KING_AND_SKELETON, 3), -1);
    EXPECT_EQ(Encounter_GetMenuDialog(ENCOUNTER_NOTHING), "* You encountered nothing!");
    EXPECT_EQ(Encounter_GetBGM(ENCOUNTER_CORE), -1);
    EXPECT_TRUE(Encounter_IsMenuMercyFleeEnabled(ENCOUNTER_CREATOR));
    EXPECT_TRUE(Encounter_IsPauseBGM(ENCOUNTER_KING_HARD));
    EXPECT_FALSE(Encounter_IsQuick(ENCOUNTER_NOTHING));
    EXPECT_EQ(Encounter_GetSoulX(ENCOUNTER_NOTHING), 48);
    EXPECT_EQ(Encounter_GetSoulY(ENCOUNTER_NOTHING), 454);
}

// An undefined id answers with the defaults, and is quick where a made record is not.
TEST_F(BattleTest, UndefinedEncountersGiveTheDefaults) {
    EXPECT_EQ(Encounter_GetEnemy(77, 0), -1);
    EXPECT_EQ(Encounter_GetMenuDialog(77), "");
    EXPECT_TRUE(Encounter_IsQuick(77));
    EXPECT_TRUE(Encounter_IsMenuMercyFleeEnabled(77));
    EXPECT_EQ(Encounter_GetSoulY(77), 454);
    // A negative id is refused and leaves no record behind.
    EXPECT_FALSE(Encounter_Set(-1, -1, -1, -1, "x"));
    EXPECT_FALSE(Encounter_IsExists(-1));
}

TEST_F(BattleTest, ResettingARecordReplacesEveryKey) {
    EXPECT_TRUE(Encounter_Set(20, -1, 188, -1, "first", 3, false, false, true, 10, 20));
    // Only the enemies and the text are given this time. If the old record were merged instead of
    // replaced, music 3, the quick flag and soul x 10 would still be there.
    EXPECT_TRUE(Encounter_Set(20, -1, -1, 188, "second"));
    EXPECT_EQ(Encounter_GetEnemy(20, 1), -1);
    EXPECT_EQ(Encounter_GetEnemy(20, 2), 188);
    EXPECT_EQ(Encounter_GetMenuDialog(20), "second");
    EXPECT_EQ(Encounter_GetBGM(20), -1);
    EXPECT_TRUE(Encounter_IsMenuMercyFleeEnabled(20));
    EXPECT_TRUE(Encounter_IsPauseBGM(20));
    EXPECT_FALSE(Encounter_IsQuick(20));
    EXPECT_EQ(Encounter_GetSoulX(20), 48);
}

TEST_F(BattleTest, TheKingsNarrationTellsTheHourOnATwelveHourDial) {
    // The hour is taken modulo 12, with 0 shown as 12: 13 gives 1, 23 gives 11, and both 0 and 12
    // give 12.
    const struct {
        int hour;
        const char* shown;
    } rows[] = {{0, "丧钟的12声"}, {13, "丧钟的1声"}, {12, "丧钟的12声"}, {23, "丧钟的11声"}};
    for (const auto& r : rows) {
        engine::set_fixed_hour(r.hour);
        // Builds the narration from the current hour, so it has to run after the hour is set.
        Encounter_Custom();
        EXPECT_NE(Encounter_GetMenuDialog(ENCOUNTER_KING_AND_SKELETON).find(r.shown),
                  std::string::npos)
            << r.hour;
    }
    // Lifts the fixed hour, so the last row's 23 does not stay in force.
    engine::set_fixed_hour(-1);
}

// Slots that name no enemy (-1, as the table's lookup gives for one not in the game) or a number
// that is no enemy's stay empty when the battle starts.
TEST_F(BattleTest, EncountersWhoseEnemiesDoNotExistFillNoSlot) {
    // The three slots cover the three cases: no enemy, an object that exists but is no enemy, and
    // a number far outside the table. The battle still starts, with nobody in it.
    Encounter_Set(kTestEncounter, -1, test_bullet::type_number(), 99999, "* Nobody.");
    Encounter_Start(kTestEncounter, false);
    game.frames(1);
    ASSERT_NE(the_battle(), nullptr);
    EXPECT_EQ(Battle_GetEnemyNumber(), 0);
    EXPECT_EQ(engine::rt().count(test_bullet::type_number()), 0);
}

TEST_F(BattleTest, StartingAnUndefinedEncounterDoesNothing) {
    EXPECT_FALSE(Encounter_Start(77, false));
    game.frames(1);
    EXPECT_EQ(game.runtime().room_def()->name, "room_logo");
}

TEST_F(BattleTest, AnEncounterFromInsideABattleKeepsTheFirstReturnRoom) {
    enter_battle();
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM).number(), 5);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_ENCOUNTER).number(), kTestEncounter);
    EXPECT_TRUE(Encounter_Start(ENCOUNTER_NOTHING));  // no overworld player here: no transition
    EXPECT_EQ(engine::rt().count(encounter_anim::type_number()), 0);
    game.frames(1);
    EXPECT_EQ(game.runtime().room_def()->name, "room_battle");
    // Had the second start stored its own room, the way back would lead into the battle room. The
    // encounter flag does change, so the newer encounter is the one on record.
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM).number(), 5);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_ENCOUNTER).number(), ENCOUNTER_NOTHING);
}

// Puts a player at (100, 120) and the camera at (20, 30), so that a position on screen differs
// from one in the room, and keeps count of the frames run since the start.
class EncounterTransitionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Encounter_Set(kTestEncounter, -1, test_enemy::type_number(), -1, "* A test.");
        player = engine::rt().create<char_player>(100, 120);
        the_camera()->x = 20, the_camera()->y = 30;
    }

    // Null once the transition has ended.
    encounter_anim* transition() {
        return static_cast<encounter_anim*>(engine::rt().nth(encounter_anim::type_number(), 0));
    }
    // Runs to the given frame, counted from the one in which the encounter started.
    void to_frame(int frame) {
        // Runs only the difference to the last call, so the frames asked for must rise within a
        // test.
        game.frames(frame - now);
        now = frame;
    }

    char_player* player = nullptr;
    int now = 0;
};

// Mark at 1, black screen at 1 + T, flashes at 2 + T, 10 + T and 18 + T, glide from 22 + T for
// 30 frames, room change at 62 + T.
TEST_F(EncounterTransitionTest, TheTransitionRunsItsTimeline) {
    ASSERT_TRUE(Encounter_Start(kTestEncounter));
    ASSERT_NE(transition(), nullptr);
    EXPECT_EQ(transition()->depth, -300);
    // The player is locked by Encounter_Start itself, before any frame has run.
    EXPECT_EQ(player->_moveable_encounter, 0);
    to_frame(1);
    auto* mark = static_cast<exclamation*>(engine::rt().nth(exclamation::type_number(), 0));
    ASSERT_NE(mark, nullptr);
    // The mark's time may be anything from 30 to 40, so it is read here and the later steps are
    // counted from it.
    const int t = static_cast<int>(mark->time);
    EXPECT_GE(t, 30);
    EXPECT_LE(t, 40);
    EXPECT_EQ(mark->y, 120 - player->sprite_height());
    to_frame(t);
    EXPECT_EQ(transition()->_draw_black, 0);
    to_frame(t + 1);
    EXPECT_EQ(transition()->_draw_black, 1);
    EXPECT_EQ(transition()->_draw_player, 1);
    // Room to screen: take off the camera, then double. For x that is (100 - 20) × 2 = 160. The
    // soul starts 17 px below the top of the player's sprite.
    EXPECT_EQ(transition()->_draw_soul_x, (100 - 20) * 2);
    EXPECT_EQ(transition()->_draw_soul_y, (120 - player->sprite_height() + 17 - 30) * 2);
    const struct {
        int frame;
        double shown, flashes;
    } flashes[] = {{2, 1, 1}, {6, 0, 1}, {9, 0, 1}, {10, 1, 2}, {14, 0, 2}, {18, 1, 3}, {21, 1, 3}};
    // The soul is shown for 4 frames and hidden for 4, and `_flash` goes up each time it appears.
    // After the third flash it stays visible for the glide.
    for (const auto& f : flashes) {
        to_frame(t + f.frame);
        EXPECT_EQ(transition()->_draw_soul, f.shown) << f.frame;
        EXPECT_EQ(transition()->_flash, f.flashes) << f.frame;
    }
    to_frame(t + 22);
    EXPECT_EQ(transition()->_draw_player, 0);
    to_frame(t + 52);
    // The glide from t + 22 takes 30 frames and ends at the default soul position, since the
    // record names none.
    EXPECT_EQ(transition()->_draw_soul_x, 48);
    EXPECT_EQ(transition()->_draw_soul_y, 454);
    to_frame(t + 61);
    EXPECT_EQ(game.runtime().room_def()->name, "room_logo");
    to_frame(t + 62);
    EXPECT_EQ(game.runtime().room_def()->name, "room_battle");
    EXPECT_DOUBLE_EQ(the_fader()->alpha,
                     1 - 1.0 / 20);  // opaque, and fading over 20 frames from this one
}

TEST_F(EncounterTransitionTest, AQuickTransitionWithoutTheMarkRunsAtDoubleSpeed) {
    // The last argument makes the record quick. The mark is left out by the third argument of
    // Encounter_Start.
    Encounter_Set(kTestEncounter, -1, test_enemy::type_number(), -1, "* A test.", -1, true, true,
                  true);
    ASSERT_TRUE(Encounter_Start(kTestEncounter, true, false));
    to_frame(2);
    EXPECT_EQ(engine::rt().count(exclamation::type_number()), 0);
    EXPECT_EQ(transition()->_draw_black, 1);
    // Half the usual spacing: flashes come every 4 frames instead of 8, at 3, 7 and 11. From the
    // glide's start at 13 to the room change at 33 it takes 20 frames instead of 40.
    const struct {
        int frame;
        double shown, flashes;
    } flashes[] = {{3, 1, 1}, {5, 0, 1}, {7, 1, 2}, {9, 0, 2}, {11, 1, 3}};
    for (const auto& f : flashes) {
        to_frame(f.frame);
        EXPECT_EQ(transition()->_draw_soul, f.shown) << f.frame;
        EXPECT_EQ(transition()->_flash, f.flashes) << f.frame;
    }
    to_frame(13);
    EXPECT_EQ(transition()->_draw_player, 0);
    to_frame(32);
    EXPECT_EQ(game.runtime().room_def()->name, "room_logo");
    to_frame(33);
    EXPECT_EQ(game.runtime().room_def()->name, "room_battle");
}

TEST_F(EncounterTransitionTest, ThePlayerGoingAwayEndsTheTransition) {
    ASSERT_TRUE(Encounter_Start(kTestEncounter));
    engine::rt().destroy(player);
    to_frame(1);
    EXPECT_EQ(transition(), nullptr);
    // Far beyond the latest possible room change, at frame 62 + 40 = 102, so the battle is called
    // off and not just late.
    to_frame(200);
    EXPECT_EQ(game.runtime().room_def()->name, "room_logo");
}

TEST_F(EncounterTransitionTest, TheLockIsGivenBackWhenTheTransitionEnds) {
    ASSERT_TRUE(Encounter_Start(kTestEncounter));
    engine::rt().destroy(transition());
    // No frame runs in between: destroying the transition unlocks the player at once, however it
    // came to its end.
    EXPECT_EQ(player->_moveable_encounter, 1);
}
