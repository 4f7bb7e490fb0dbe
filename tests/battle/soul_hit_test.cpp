/*
 * Checks what hits do to the soul: karma hits, which trade HP for karma, heavy hits, which use up
 * karma before HP, the protection frames after each, and the way to the game-over room at HP 0.
 * The fixture brings the battle into a turn with no bullets of its own, so damage comes from what
 * a test does. Some tests raise the hit events directly, with no frame between hit and check;
 * others lay bullets on the soul and step frames. HP, karma and the switches are global, so tests
 * set what they depend on.
 */
#include <algorithm>

#include "battle/battle_defs.h"
#include "battle/battle_soul_red.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/battle/battle_fixture.h"

namespace {

bool hurt_sound_playing() {
    auto playing = engine::audio::playing_sounds();
    return std::count(playing.begin(), playing.end(), engine::sound_number("snd_hurt")) > 0;
}

}  // namespace

class SoulHitTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        battle_test_setup().time = -1;  // the turn lasts until a test ends it
        // The turn's settings must be in place before the battle is entered and the turn started
        // below.
        battle_test_setup().bullets = 0;
        enter_battle();
        start_turn();
        // The battle needs these frames to reach the turn state, which the assertion confirms
        // before a test relies on it.
        game.frames(40);
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
        engine::audio::stop_all();
    }

    void set_player(double hp, double kr) {
        Player_SetHp(hp);
        global().kr = kr;
    }

    // A bullet lying on the soul: it touches it in every one of its steps.
    test_bullet* rest_on_soul(bool heavy = false) {
        engine::Instance* b = heavy ? engine::rt().create<test_heavy_bullet>(soul().x, soul().y)
                                    : engine::rt().create<test_bullet>(soul().x, soul().y);
        return static_cast<test_bullet*>(b);
    }
};

// Each check works on what the one before it left; the rows are HP and karma before and after.
TEST_F(SoulHitTest, KarmaHitTable) {
    // With enough HP a hit takes 2 HP and adds 1 karma: 10 and 5 become 8 and 6. Near the end
    // karma decides who survives: at HP 3 a hit kills with no karma but leaves 1 and 1 with one
    // point, and at HP 2 or 1 it takes two points of karma to survive.
    const struct {
        double hp, kr, hp_after, kr_after;
    } rows[] = {{10, 0, 8, 1}, {10, 5, 8, 6}, {4, 0, 2, 1}, {3, 0, 0, 0},
                {3, 1, 1, 1},  {2, 0, 0, 0},  {2, 1, 0, 0}, {2, 2, 1, 1},
                {1, 0, 0, 0},  {1, 1, 0, 0},  {1, 2, 1, 1}};
    for (const auto& r : rows) {
        set_player(r.hp, r.kr);
        // The row before left its protection, and a protected soul ignores the hurt event.
        soul()._invkr = 0;
        Battle_CallSoulEventHurt();
        EXPECT_EQ(Player_GetHp(), r.hp_after) << r.hp << "," << r.kr;
        EXPECT_EQ(global().kr, r.kr_after) << r.hp << "," << r.kr;
    }
    global().fatelx = 1;  // the last rows left HP at 0; keep the battle here
}

TEST_F(SoulHitTest, AProtectedSoulTakesNoKarmaHitAndPlaysNoSound) {
    set_player(10, 0);
    Battle_CallSoulEventHurt();
    EXPECT_TRUE(hurt_sound_playing());
    EXPECT_EQ(soul()._invkr, 2);
    engine::audio::stop_all();
    // No frame has passed, so the protection of 2 still stands; HP 8 and karma 1 are the result of
    // the first hit alone.
    Battle_CallSoulEventHurt();
    EXPECT_FALSE(hurt_sound_playing());
    EXPECT_EQ(Player_GetHp(), 8);
    EXPECT_EQ(global().kr, 1);
}

TEST_F(SoulHitTest, HeavyHitTakesKarmaFirstThenHp) {
    // A heavy hit deals 15, or 9 when isfurry is set, and karma pays first: with 4 karma, 11 of
    // the 15 fall on HP, so 50 becomes 39. HP stops at 0, as the last row shows with 10 HP against
    // 15 damage.
    const struct {
        double furry, hp, kr, hp_after, kr_after, protection;
    } rows[] = {{0, 50, 20, 50, 5, 45}, {0, 50, 4, 39, 0, 45}, {0, 50, 15, 50, 0, 45},
                {1, 50, 4, 45, 0, 60},  {1, 50, 9, 50, 0, 60}, {0, 10, 0, 0, 0, 45}};
    global().fatelx = 1;
    for (const auto& r : rows) {
        global().isfurry = r.furry;
        set_player(r.hp, r.kr);
        soul()._inv = 0;
        engine::rt().user_event(soul(), BATTLE_SOUL_EVENT_HEAVY_HIT);
        EXPECT_EQ(Player_GetHp(), r.hp_after) << r.hp << "," << r.kr;
        EXPECT_EQ(global().kr, r.kr_after) << r.hp << "," << r.kr;
        EXPECT_EQ(soul()._inv, r.protection);
    }
    // The hit also shakes the camera; no frame has run, so these are still the values it set.
    EXPECT_EQ(the_camera()->shake_x, 2);
    EXPECT_EQ(the_camera()->shake_speed_y, 4);
}

// The soul is older than the bullet and steps first, so a karma hit lands every second frame
// (every fourth with the Indulgentia) and a heavy hit once in 45 (60 with the Fursuit).
TEST_F(SoulHitTest, ContactCadenceFollowsTheProtectionFrames) {
    // Ten frames hold five hits spaced two apart, three spaced four apart, and a single heavy hit,
    // as its protection of 45 or 60 frames outlasts the loop.
    const struct {
        bool heavy;
        double iskarma, isfurry;
        int hits;
    } rows[] = {{false, 0, 0, 5}, {false, 1, 0, 3}, {true, 0, 0, 1}, {true, 0, 1, 1}};
    for (const auto& r : rows) {
        global().iskarma = r.iskarma;
        global().isfurry = r.isfurry;
        set_player(92, 0);
        soul()._inv = soul()._invkr = 0;
        test_bullet* bullet = rest_on_soul(r.heavy);
        int hits = 0;
        for (int frame = 0; frame < 10; ++frame) {
            // HP alone could miss a heavy hit paid from karma. The sum falls with both kinds: a
            // karma hit lowers it by 1 (2 HP lost, 1 karma gained), a heavy one by its full
            // damage.
            double before = Player_GetHp() + global().kr;
            game.frames(1);
            if (Player_GetHp() + global().kr < before) ++hits;
        }
        EXPECT_EQ(hits, r.hits) << r.heavy << " " << r.iskarma << " " << r.isfurry;
        engine::rt().destroy(bullet);
        game.frames(60);  // let the protection run out
    }
}

TEST_F(SoulHitTest, HeavyProtectionFlashesTheHeartAndEndsWithIt) {
    global().fatelx = 1;
    engine::rt().user_event(soul(), BATTLE_SOUL_EVENT_HEAVY_HIT);
    game.frames(1);
    EXPECT_EQ(soul().image_speed, 0.5);
    // With the frame above, 46 frames have passed, one more than the protection of 45. The heart
    // must then be back on its first image, or it could stay stuck in the middle of a flash.
    game.frames(45);
    EXPECT_EQ(soul()._inv, 0);
    EXPECT_EQ(soul().image_speed, 0);
    EXPECT_EQ(soul().image_index, 0);
}

TEST_F(SoulHitTest, StinvLetsBulletsThroughWithoutASound) {
    set_player(92, 0);
    // One bullet of each kind rests on the soul for ten frames, long enough for both to hit if
    // stinv did not stop them.
    soul().stinv = 1;
    rest_on_soul();
    rest_on_soul(true);
    game.frames(10);
    EXPECT_EQ(Player_GetHp(), 92);
    EXPECT_EQ(global().kr, 0);
    EXPECT_FALSE(hurt_sound_playing());
}

TEST_F(SoulHitTest, SwitchingTheSoulDropsItsProtection) {
    engine::rt().user_event(soul(), BATTLE_SOUL_EVENT_HEAVY_HIT);
    // The position is copied before the switch, to compare with the soul that is there afterwards.
    double x = soul().x, y = soul().y;
    EXPECT_TRUE(Battle_SetSoul(battle_soul_red::type_number()));
    EXPECT_EQ(soul()._inv, 0);
    EXPECT_EQ(soul().x, x);
    EXPECT_EQ(soul().y, y);
    EXPECT_EQ(engine::rt().count(battle_soul::type_number()), 1);
    EXPECT_FALSE(Battle_SetSoul(battle_bullet::type_number()));
    EXPECT_FALSE(Battle_SetSoul(static_cast<double>(soul().id())));  // an instance is no soul type
}

TEST_F(SoulHitTest, TheHandShakeRefusesCallersThatAreNoBullets) {
    set_player(92, 0);
    EXPECT_FALSE(Battle_CallSoulEventBulletCollision());  // no instance is running
    EXPECT_FALSE(Battle_IsBulletValid(test_enemy::type_number()));
    EXPECT_TRUE(Battle_IsBulletValid(test_heavy_bullet::type_number()));
    EXPECT_TRUE(Battle_IsSoulValid(battle_soul::type_number()));
    // An instance id passes this check, though Battle_SetSoul refuses one: being a valid soul is
    // not enough to be switched to.
    EXPECT_TRUE(Battle_IsSoulValid(static_cast<double>(soul().id())));
    EXPECT_FALSE(Battle_IsSoulValid(-1));
    EXPECT_EQ(Player_GetHp(), 92);
}

TEST_F(SoulHitTest, HpZeroGoesToGameOverWithTheSoulsScreenPosition) {
    the_camera()->x = 10;
    the_camera()->y = 20;
    soul().x = 300, soul().y = 310;
    // HP is set directly, with no hit, so the soul's own step in the next frame has to notice the
    // zero.
    Player_SetHp(0);
    game.frames(1);
    EXPECT_EQ(game.runtime().room_def()->name, "room_gameover");
    // Screen position is room position minus camera: 300 - 10 and 310 - 20 both give 290.
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_X).number(), 290);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_Y).number(), 290);
}

TEST_F(SoulHitTest, FatelxHoldsOffGameOverUntilItIsCleared) {
    global().fatelx = 1;
    Player_SetHp(0);
    game.frames(5);
    EXPECT_EQ(game.runtime().room_def()->name, "room_battle");
    // HP has been 0 for five frames and does not change again, so the check must run each frame
    // and not just when damage is dealt.
    global().fatelx = 0;
    game.frames(1);
    EXPECT_EQ(game.runtime().room_def()->name, "room_gameover");
}
