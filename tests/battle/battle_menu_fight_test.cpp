// FIGHT: the knife's damage, the aim's frame counts for a hit and for a miss,
// the slash on the target, and the knife's fade once the command ends.
#include "battle/battle_menu_fight.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle_enemy.h"
#include "battle/battle_menu_fight_hp_bar.h"
#include "core/anim.h"
#include "core/flag.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "tests/battle/battle_fixture.h"

using Log = std::vector<std::string>;

namespace {

battle_menu_fight_knife* knife() {
    return static_cast<battle_menu_fight_knife*>(
        engine::rt().nth(battle_menu_fight_knife::type_number(), 0));
}

int count(int object) {
    return engine::rt().count(object);
}

}  // namespace

// Rows: ATK, DEF, the roll, the distance from the centre; the board is 546 px wide.
TEST(KnifeDamage, FallsOffFromTheCentreAndIsAlwaysAtLeastOne) {
    const struct {
        double atk, def, roll, distance, damage;
    } rows[] = {
        {10, 0, 0, 0, 22},     {10, 0, 1.99, 0, 26},   // 2.2 × (10 + r)
        {10, 1, 0, 12, 20},    {10, 1, 1.99, 12, 24},  // 12 px still counts as the centre
        {10, 1, 0, 13, 17},    {10, 1, 1.99, 13, 21},  // 13 px: 2 × (1 − 13/273)
        {10, 0, 0, 136.5, 10}, {10, 0, 0, 200, 5},     // half way out: about ATK itself
        {10, 0, 0, 273, 1},    {10, 0, 0, 290, 1},     // at and past the edge
        {3, 20, 1, 0, 1},                              // DEF above ATK
    };
    for (const auto& r : rows)
        EXPECT_EQ(knife_damage(r.atk, r.def, r.roll, r.distance, 273), r.damage)
            << r.atk << " " << r.def << " " << r.roll << " " << r.distance;
    EXPECT_EQ(knife_damage(10, 0, 0, 50, 0), 1);  // no board to measure by
}

class FightTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        battle_test_setup().def = 1;
        enter_battle();
        game.frames(1);
        Player_SetAtk(10);
        Player_SetAtkItem(0);
        Battle_SetMenuChoiceButton(BATTLE_COMMAND_FIGHT, false);
        press(kKeyConfirm);
        ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ENEMY);
    }

    // Confirms the target; the knife is made in that frame and sweeps from the next.
    void aim() {
        game.tap(kKeyConfirm);
        ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
        ASSERT_NE(knife(), nullptr);
        game.frames(1);
    }

    // Stops the cursor at a distance from the centre with a confirm.
    void hit_at(double distance) {
        Anim_Destroy(static_cast<double>(knife()->id()), "_aim_x");
        knife()->_aim_x = knife()->x + distance;
        game.tap(kKeyConfirm);
    }

    // Frames stepped until the menu is no longer the given one, the last of them included.
    int frames_in_menu(double menu) {
        int n = 0;
        while (Battle_GetMenu() == menu && n < 1000) game.frames(1), ++n;
        return n;
    }
};

TEST_F(FightTest, TheKnifeSweepsAcrossTheBoxFromEitherSide) {
    aim();
    battle_menu_fight_knife& k = *knife();
    EXPECT_EQ(k.x, 320);
    EXPECT_EQ(k.y, 320);
    EXPECT_EQ(k.depth, -300);
    const double w = engine::Assets::get().sprite("spr_battle_menu_fight_aim")->width;
    const double start = k._dir == 180 ? 320 + 283 + w / 2 : 320 - 283 - w / 2;
    const double step = (283 * 2 + w) / 90 * (k._dir == 180 ? -1 : 1);
    EXPECT_DOUBLE_EQ(k._aim_x, start + step);  // one tween advance since it was made
    game.frames(44);
    EXPECT_DOUBLE_EQ(k._aim_x, start + 45 * step);
}

// Centre hits with ATK 10 against DEF 1 deal (9 + r) × 2.2 with r below 2, rounded: 20 to 24.
TEST_F(FightTest, ACentreHitWithAtk10AgainstDef1Deals20To24) {
    double lowest = 100, highest = 0;
    aim();
    for (int i = 0; i < 40; ++i) {
        hit_at(i % 2 == 0 ? 0 : -12);
        ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
        lowest = std::min(lowest, Battle_GetMenuFightDamage());
        highest = std::max(highest, Battle_GetMenuFightDamage());
        game.frames(1);  // lets the confirm go
        engine::rt().destroy(knife());
        Battle_SetMenu(BATTLE_MENU_FIGHT_ENEMY);
        aim();
    }
    EXPECT_GE(lowest, 20);
    EXPECT_LE(highest, 24);
    EXPECT_LT(lowest, highest);  // the roll plays its part
}

// The enemies hear of the slash menu first, then the knife cuts at the target's centre; the
// slash runs 50 steps plus the one that ends it, the damage 45 plus one, then the command ends
// and the knife fades out for 30 frames.
TEST_F(FightTest, AHitHoldsTheSlashAndTheDamageOnTheirTimers) {
    aim();
    battle_test_log().clear();
    hit_at(0);
    EXPECT_EQ(battle_test_log(), (Log{"E3"}));
    EXPECT_EQ(Battle_GetMenuFightAnimTime(), 50);
    EXPECT_EQ(Battle_GetMenuFightDamageTime(), 45);
    engine::Instance* slash = engine::rt().nth(battle_menu_fight_anim_knife::type_number(), 0);
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->x, Battle_GetEnemyCenterPosX(1));
    EXPECT_EQ(slash->y, Battle_GetEnemyCenterPosY(1));
    EXPECT_EQ(knife()->_input_acceptable, 0);
    EXPECT_EQ(frames_in_menu(BATTLE_MENU_FIGHT_ANIM), 51);
    EXPECT_EQ(count(battle_menu_fight_anim_knife::type_number()), 0);  // played once, then gone
    EXPECT_EQ(battle_test_log().back(), "E3");
    EXPECT_EQ(frames_in_menu(BATTLE_MENU_FIGHT_DAMAGE), 46);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_MENU);
    ASSERT_NE(knife(), nullptr);
    game.frames(15);
    EXPECT_NEAR(knife()->image_alpha, 0.5, 1e-9);
    EXPECT_NEAR(knife()->image_xscale, 0.5, 1e-9);
    game.frames(14);
    EXPECT_NE(knife(), nullptr);
    game.frames(1);
    EXPECT_EQ(knife(), nullptr);
}

// Left alone the cursor leaves the board in the 90th frame: a miss, no slash, and each of the
// two sub-menus lasts one step.
TEST_F(FightTest, AMissSkipsTheSlashAndEachSubMenuLastsOneStep) {
    game.tap(kKeyConfirm);
    EXPECT_EQ(frames_in_menu(BATTLE_MENU_FIGHT_AIM), 90);
    EXPECT_EQ(Battle_GetMenuFightDamage(), BATTLE_DAMAGE_MISS);
    EXPECT_EQ(count(battle_menu_fight_anim_knife::type_number()), 0);
    EXPECT_EQ(frames_in_menu(BATTLE_MENU_FIGHT_ANIM), 1);
    EXPECT_EQ(frames_in_menu(BATTLE_MENU_FIGHT_DAMAGE), 1);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_MENU);
}

TEST_F(FightTest, AConfirmInTheFrameTheCursorRunsOutIsStillAMiss) {
    game.tap(kKeyConfirm);
    game.frames(89);
    ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
    game.tap(kKeyConfirm);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
    EXPECT_EQ(Battle_GetMenuFightDamage(), BATTLE_DAMAGE_MISS);
    EXPECT_EQ(Battle_GetMenuFightAnimTime(), 0);
}

TEST_F(FightTest, TheBlinkTogglesTheCursorAFrameAfterTheHitThenEveryFive) {
    aim();
    hit_at(30);
    std::vector<double> frames_seen;
    for (int i = 0; i < 12; ++i) {
        game.frames(1);
        frames_seen.push_back(knife()->_aim_image);
    }
    EXPECT_EQ(frames_seen, (std::vector<double>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1}));
}

// Only a FIGHT object may stand in the flag; anything else leaves the aim menu waiting.
TEST_F(FightTest, AFlagThatNamesNoFightObjectCreatesNothing) {
    const double flags[] = {
        static_cast<double>(test_enemy::type_number()),       99999, 0.5, 1e300, -1e300,
        static_cast<double>(battle_menu_fight::type_number())};
    for (double flag : flags) {
        Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, flag);
        Battle_SetMenu(BATTLE_MENU_FIGHT_AIM);
        game.frames(200);
        EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM) << flag;
        EXPECT_EQ(count(battle_menu_fight_knife::type_number()), 0) << flag;
        EXPECT_FALSE(Battle_EndMenuFightAnim());
        EXPECT_FALSE(Battle_EndMenuFightDamage());
    }
    EXPECT_EQ(count(battle_menu_fight::type_number()), 1);  // the base itself was accepted
}

// The timers belong to their sub-menus; −1 holds a sub-menu until its end script runs.
TEST_F(FightTest, TheSubMenuScriptsKeepToTheirMenus) {
    EXPECT_FALSE(Battle_SetMenuFightAnimTime(10));
    EXPECT_FALSE(Battle_EndMenuFightAim());
    EXPECT_FALSE(Battle_SetMenuFightDamage(-2));
    aim();
    EXPECT_FALSE(Battle_SetMenuFightAnimTime(-2));
    EXPECT_TRUE(Battle_SetMenuFightAnimTime(-1));
    EXPECT_TRUE(Battle_SetMenuFightDamageTime(-1));
    Battle_SetMenuFightDamage(BATTLE_DAMAGE_MISS);
    EXPECT_TRUE(Battle_EndMenuFightAim());
    knife()->_input_acceptable = 0;
    game.frames(100);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_ANIM);
    EXPECT_TRUE(Battle_EndMenuFightAnim());
    EXPECT_EQ(Battle_GetMenuFightAnimTime(), 0);
    EXPECT_FALSE(Battle_SetMenuFightAnimTime(5));
    game.frames(100);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_DAMAGE);
    EXPECT_TRUE(Battle_EndMenuFightDamage());
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_NONE);
}

// An HP bar beside the target's row: red for the whole, green for what is left; with no HP scale
// it shows empty. It goes when the list closes.
TEST_F(FightTest, TheTargetHpBarStandsBesideItsRow) {
    Battle_SetEnemyName(1, "Test");
    Battle_SetMenu(BATTLE_MENU_FIGHT_ENEMY);
    auto* bar = engine::rt().create<battle_menu_fight_hp_bar>(0, 0);
    bar->enemy_slot = 1;
    auto bars = [&] {
        engine::gfx::draw_log_enable(true);
        engine::gfx::draw_log_clear();
        game.frames(1);
        std::vector<engine::gfx::DrawRecord> out;
        for (const auto& r : engine::gfx::draw_log())
            if (r.op == "rectangle" && r.y == 255 + 25) out.push_back(r);
        engine::gfx::draw_log_enable(false);
        return out;
    };
    auto drawn = bars();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].color, engine::gfx::make_color(255, 0, 0));
    EXPECT_EQ(drawn[0].xscale, 101);
    EXPECT_EQ(drawn[0].yscale, 17);
    EXPECT_GT(drawn[0].x, 100 + 32);  // past the list's text
    bar->hp_max = 10, bar->hp = 5;
    drawn = bars();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].color, engine::gfx::make_color(0, 255, 0));
    EXPECT_EQ(drawn[1].xscale, 50.5);
    const engine::InstanceId id = bar->id();
    press(kKeyCancel);
    EXPECT_EQ(engine::rt().find(id), nullptr);
}

// The knife of the last command still fades while the next FIGHT is chosen: only the new knife
// cuts, and the old one goes on fading instead of starting its fade again.
TEST_F(FightTest, AKnifeFadingOutAnswersNothingOfTheNextCommand) {
    aim();
    hit_at(0);
    Battle_SetMenuFightAnimTime(0);
    Battle_SetMenuFightDamageTime(0);
    game.frames(2);
    ASSERT_NE(Battle_GetState(), BATTLE_STATE_MENU);
    battle_menu_fight_knife* old = knife();
    const engine::InstanceId old_id = old->id();
    Battle_SetState(BATTLE_STATE_MENU);
    Battle_SetMenu(BATTLE_MENU_FIGHT_ENEMY);
    game.frames(5);
    const double fading = old->image_alpha;
    EXPECT_LT(fading, 1);
    aim();
    auto* fresh = static_cast<battle_menu_fight_knife*>(
        engine::rt().nth(battle_menu_fight_knife::type_number(), 1));
    ASSERT_NE(fresh, nullptr);
    Anim_Destroy(static_cast<double>(fresh->id()), "_aim_x");
    fresh->_aim_x = fresh->x;
    const int slashes = count(battle_menu_fight_anim_knife::type_number());
    game.tap(kKeyConfirm);
    EXPECT_EQ(count(battle_menu_fight_anim_knife::type_number()), slashes + 1);
    Battle_SetMenuFightAnimTime(0);
    Battle_SetMenuFightDamageTime(0);
    game.frames(2);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_MENU);
    EXPECT_LT(old->image_alpha, fading);
    // Gone 30 frames after its own command ended, 10 frames before the new knife.
    int frames = 0;
    while (engine::rt().find(old_id) && frames < 100) game.frames(1), ++frames;
    EXPECT_EQ(frames, 20);
}
