// The king fight's enemies and backdrop in a real battle: the set-up from the shop's upgrades,
// karma drain, the Q heal, which turn the king makes and when his counter moves, the dodge and
// the sidestep with their MISS, the broken MERCY button, and the poses and modes their fields
// drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/asset_ids.h"
#include "attacks/btbg_scenery.h"
#include "battle/battle.h"
#include "battle/battle_button.h"
#include "battle/battle_damage.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_turn.h"
#include "battle/battle_ui.h"
#include "battle/encounter.h"
#include "core/anim.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/player.h"
#include "encounters/king/borvak_dodgen.h"
#include "encounters/king/borvak_parryen.h"
#include "encounters/king/borvakspear.h"
#include "encounters/king/break_mercy.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/turn_non.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "tests/encounters/king_fight_fixture.h"
#include "text/dialog.h"

namespace {

namespace gfx = engine::gfx;

// Numbered turns of the king's naming scheme that the game does not have: a FIGHT on these
// numbers plays them, and each lasts a few frames.
class turn_test_numbered : public battle_turn {
    WYRD_OBJECT(turn_test_numbered, battle_turn)
public:
    void on_user(int event) override {
        if (event == BATTLE_TURN_EVENT_PREPARATION_START)
            Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, 5);
        battle_turn::on_user(event);
    }
};
class turn_test_90 : public turn_test_numbered {
    WYRD_OBJECT(turn_test_90, turn_test_numbered)
};

// Object types join the table before a runtime exists.
struct NumberedTurns {
    NumberedTurns() { static engine::ObjectRegistration<turn_test_90> ninety(9620, "turn_90"); }
};

constexpr int kKeyQ = 'Q';

class KingFightWithStandIns : private NumberedTurns, public KingFightTest {};

bool drew(const std::vector<gfx::DrawRecord>& log, int sprite, double frame = -1) {
    for (const auto& r : log)
        if (r.asset == sprite && (r.op == "sprite" || r.op == "sprite_pos") &&
            (frame < 0 || r.frame == frame))
            return true;
    return false;
}

}  // namespace

// The fight opens in the turn state with the king's first turn, then the player's HP, LV and the
// battle-wide switches are the fight's own; the skeleton, made after the king, keeps them.
TEST_F(KingFightWithStandIns, TheFightSetsThePlayerAndTheSwitchesUpFromTheShop) {
    const struct {
        double equipped;
        double furry, karma, heal, music;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 0, 0, 0, MUSIC_KING, {}},
        {(1 << SHOP_ITEM_FURSUIT) | (1 << SHOP_ITEM_INDULGENTIA) | (1 << SHOP_ITEM_ADRENALINE) |
             (1 << SHOP_ITEM_MUSIC_SELECTOR),
         1,
         1,
         1,
         MUSIC_KING_ALT,
         {"furry", "karma", "heal:5"}},
        {1 << SHOP_ITEM_INDULGENTIA, 0, 1, 0, MUSIC_KING, {"karma"}},
    };
    for (const auto& c : cases) {
        Player_SetHp(3);
        global().kr = 7;
        global().fatelx = 1;
        enter_king_fight(c.equipped);
        EXPECT_EQ(Player_GetHpMax(), 92);
        EXPECT_EQ(Player_GetHp(), 92);
        EXPECT_EQ(Player_GetLv(), 19);
        EXPECT_EQ(global().kr, 0);
        EXPECT_EQ(global().fatelx, 0);
        EXPECT_EQ(global().isfurry, c.furry);
        EXPECT_EQ(global().iskarma, c.karma);
        EXPECT_EQ(king().isheal, c.heal);
        EXPECT_EQ(king().bgm, c.music);
        EXPECT_EQ(Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, 0).number(), 190);
        // Named in the language in force when the battle began.
        const bool en = global().language == LANGUAGE_ENGLISH;
        EXPECT_EQ(Battle_GetEnemyName(1), en ? "{font 0}Borvak Helvick" : "{font 4}柏瓦克·赫维");
        EXPECT_EQ(Battle_GetEnemyName(2), en ? "{font 0}rell" : "{font 4}瑞尔");
        EXPECT_EQ(count(effect_borvak::type_number()), 1);
        EXPECT_EQ(backdrop().depth, king().depth + 2);
        std::vector<std::string> labels;
        for (const auto& r : drawn_in_a_frame())
            if (r.op == "text" && r.x == 520) labels.push_back(r.text);
        EXPECT_EQ(labels, c.labels);
        Battle_End();
        game.frames(2);
    }
}

TEST_F(KingFightWithStandIns, KarmaDrainsOnePointEveryThirtyFrames) {
    enter_king_fight();
    global().kr = 3;
    int frames = 0;
    while (global().kr == 3 && frames < 40) game.frames(1), ++frames;
    ASSERT_EQ(global().kr, 2);
    game.frames(29);
    EXPECT_EQ(global().kr, 2);
    game.frames(1);
    EXPECT_EQ(global().kr, 1);
    game.frames(30);
    EXPECT_EQ(global().kr, 0);
    game.frames(60);
    EXPECT_EQ(global().kr, 0);  // never below nothing
}

// Q heals 99, capped by karma, five times a battle, and only with the adrenaline upgrade.
TEST_F(KingFightWithStandIns, QHealsFiveTimesWithTheAdrenalineUpgrade) {
    enter_king_fight();
    Player_SetHp(10);
    press(kKeyQ);
    EXPECT_EQ(Player_GetHp(), 10);  // no upgrade: nothing
    Battle_End();
    game.frames(2);

    enter_king_fight(1 << SHOP_ITEM_ADRENALINE);
    Player_SetHp(10);
    global().kr = 20;
    press(kKeyQ);
    EXPECT_EQ(Player_GetHp(), 92 - 20);
    EXPECT_EQ(king().healtime, 4);
    for (int i = 0; i < 4; ++i) {
        Player_SetHp(1);
        press(kKeyQ);
        EXPECT_GT(Player_GetHp(), 1);
    }
    EXPECT_EQ(king().healtime, 0);
    Player_SetHp(1);
    press(kKeyQ);  // the sixth
    EXPECT_EQ(Player_GetHp(), 1);
}

// The king plays the turn his counter names first of all and after each FIGHT, and advances the
// counter with it; any other command, and a number with no turn in the game, gives the empty
// turn, keeps the counter and comes back to the menu.
TEST_F(KingFightWithStandIns, TheTurnCounterAdvancesOnlyAfterFight) {
    enter_king_fight();
    skip_opening();
    EXPECT_EQ(Battle_GetTurnNumber(), 1);  // the opening turn has been made
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, -1).number(), 1);

    Battle_SetTurnNumber(90);
    const struct {
        double button;
        double counter_after;
        int turn;  // made in the turn preparation
    } steps[] = {
        {BATTLE_COMMAND_ACT, 90, turn_non::type_number()},
        {BATTLE_COMMAND_ITEM, 90, turn_non::type_number()},
        {BATTLE_COMMAND_MERCY, 90, turn_non::type_number()},
        {BATTLE_COMMAND_FIGHT, 91, turn_test_90::type_number()},
        {BATTLE_COMMAND_FIGHT, 91, turn_non::type_number()},  // no turn 91 in the game
        {BATTLE_COMMAND_MERCY, 91, turn_non::type_number()},
    };
    for (const auto& step : steps) {
        reach_menu();
        Battle_SetMenuChoiceButton(step.button, false);
        Battle_EndMenu();
        while (Battle_GetState() == BATTLE_STATE_DIALOG) {
            press(kKeyConfirm);
            if (Battle_GetState() == BATTLE_STATE_DIALOG && Dialog_IsEmpty()) game.frames(1);
        }
        EXPECT_EQ(Battle_GetTurnNumber(), step.counter_after) << step.button;
        EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, -1).number(), step.counter_after);
        reach_menu();
    }
}

// The first turn is made whatever the last command was, with the counter at 0.
TEST_F(KingFightWithStandIns, TheFirstTurnNeedsNoFight) {
    enter_king_fight();
    skip_opening();
    Battle_SetTurnNumber(0);
    king().fight = 0;
    engine::rt().user_event(king(), BATTLE_ENEMY_EVENT_TURN_PREPARATION_START);
    EXPECT_EQ(count(object_named("turn_0")), 1);
    EXPECT_EQ(count(turn_non::type_number()), 0);
    EXPECT_EQ(Battle_GetTurnNumber(), 1);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, -1).number(), 1);
}

// A FIGHT aimed at the king or the skeleton, with the knife stopped in the middle or left to run
// out: a confirmed aim at the king splits him into two jittering images that part and rejoin,
// one at the skeleton makes him step aside and back; either shows MISS; a run-out aim neither.
TEST_F(KingFightWithStandIns, FightOnTheKingIsDodgedAndOnTheSkeletonSidestepped) {
    const struct {
        double target;  // the menu's enemy row
        bool confirmed;
    } cases[] = {{0, true}, {1, true}, {0, false}, {1, false}};
    for (const auto& c : cases) {
        enter_king_fight();
        skip_opening();
        const double xs0 = king().xs, xss0 = skeleton().xss;
        press(kKeyConfirm);  // FIGHT
        if (c.target == 1) press(kKeyDown);
        press(kKeyConfirm);  // the target
        if (c.confirmed) {
            game.frames(10);
            engine::Instance* knife = engine::rt().nth(battle_menu_fight::type_number(), 0);
            Anim_Destroy(static_cast<double>(knife->id()), "_aim_x");
            knife->set_field("_aim_x", 320.0);
            press(kKeyConfirm);
        } else {
            while (Battle_GetMenu() == BATTLE_MENU_FIGHT_AIM) game.frames(1);
        }
        const bool king_dodges = c.confirmed && c.target == 0;
        const bool skeleton_steps = c.confirmed && c.target == 1;
        EXPECT_EQ(count(borvak_dodgen::type_number()), king_dodges ? 1 : 0);
        EXPECT_EQ(king().dodge, king_dodges ? 1 : 0);
        EXPECT_EQ(skeleton().dodges, skeleton_steps ? 1 : 0);
        if (king_dodges) {
            EXPECT_EQ(king().miryes, 1);
            EXPECT_EQ(king().shd_enable, 1);
            EXPECT_DOUBLE_EQ(king().alpha1, 0.7);
        }
        game.frames(40);  // both apart, neither yet on the way back
        EXPECT_NEAR(king().xs, king_dodges ? xs0 - 120 : xs0, 1e-9);
        if (king_dodges) {
            EXPECT_NEAR(king().xsm, xs0 + 120, 1e-9);
        }
        EXPECT_NEAR(skeleton().xss, skeleton_steps ? xss0 + 100 : xss0, 1e-9);
        // The MISS comes with the damage display, at the king's place or where the skeleton stood.
        game.frames(18);
        bool miss_at_king = false, miss_at_skeleton = false;
        engine::rt().with<battle_damage>([&](battle_damage& d) {
            if (d.damage != BATTLE_DAMAGE_MISS || d.ystart != 100) return;
            miss_at_king |= d.xstart == 244;
            miss_at_skeleton |= d.xstart == xss0;
        });
        EXPECT_EQ(miss_at_king, king_dodges);
        EXPECT_EQ(miss_at_skeleton, skeleton_steps);
        game.frames(92);
        EXPECT_NEAR(king().xs, xs0, 1e-9);
        EXPECT_EQ(king().miryes, 0);
        EXPECT_EQ(king().alpha1, 1);
        EXPECT_EQ(count(borvak_dodgen::type_number()), 0);
        EXPECT_NEAR(skeleton().xss, xss0, 1e-9);
        Battle_End();
        game.frames(2);
    }
}

// Each pose value draws its own sprites, and only while it is set; the mirror image repeats the
// pose at its own anchor.
TEST_F(KingFightWithStandIns, TheKingsPoseIsDrawnFromHisStateField) {
    enter_king_fight();
    skip_opening();
    const struct {
        double state;
        int sprite;
        double frame;
    } poses[] = {
        {KING_POSE_READY, spr_borvak_prebrandish_0, 0},
        {KING_POSE_NORMAL, spr_borvak_part_cape, -1},
        {KING_POSE_BRANDISH + 5, spr_borvak_brandish, 5},
        {KING_POSE_FLASH, spr_borvak_flashsilhouette, 0},
        {KING_POSE_SWIPE, spr_borvak_swipe_nospear, 3},
        {KING_POSE_SWIPE_MIRRORED, spr_borvak_swipe_nospear, 3},
        {KING_POSE_THROW, spr_borvak_flashsilhouette, 1},
    };
    const int every_pose[] = {spr_borvak_prebrandish_0, spr_borvak_part_cape, spr_borvak_brandish,
                              spr_borvak_flashsilhouette, spr_borvak_swipe_nospear};
    king().swipe = 3;
    for (const auto& pose : poses) {
        king().state = pose.state;
        auto log = drawn_in_a_frame();
        for (int sprite : every_pose)
            EXPECT_EQ(drew(log, sprite, sprite == pose.sprite ? pose.frame : -1),
                      sprite == pose.sprite)
                << pose.state << " " << sprite;
        if (pose.state == KING_POSE_SWIPE_MIRRORED)
            for (const auto& r : log)
                if (r.asset == spr_borvak_swipe_nospear) {
                    EXPECT_EQ(r.xscale, -2);
                }
    }
    king().state = 17;
    for (int sprite : every_pose) EXPECT_FALSE(drew(drawn_in_a_frame(), sprite));

    // The normal pose holds the spear in two stretched arms; its mirror holds one too.
    king().state = KING_POSE_NORMAL;
    king().miryes = 1;
    king().xsm = 500;
    auto log = drawn_in_a_frame();
    int heads = 0, spears = 0, arms = 0;
    for (const auto& r : log) {
        heads += r.asset == spr_borvak_bface_0;
        spears += r.asset == spr_borvakspear_0;
        arms += r.asset == spr_borvak_arm;
    }
    EXPECT_EQ(heads, 2);
    EXPECT_EQ(spears, 2);
    EXPECT_EQ(arms, 4);
}

// From the frame that starts it, each brandish frame shows for 5 frames: frame 12 comes on the
// 60th frame after, and stays.
TEST_F(KingFightWithStandIns, TheBrandishRunsTwelveFramesFiveStepsApartAndHolds) {
    enter_king_fight();
    king().state = KING_POSE_BRANDISH_START;
    game.frames(1);
    EXPECT_EQ(king().state, KING_POSE_BRANDISH);
    for (int frame = 1; frame <= 60; ++frame) {
        game.frames(1);
        ASSERT_EQ(king().state, KING_POSE_BRANDISH + frame / 5) << frame;
    }
    EXPECT_EQ(king().state, KING_POSE_BRANDISH_LAST);
    game.frames(30);
    EXPECT_EQ(king().state, KING_POSE_BRANDISH_LAST);
}

// The parts of the normal pose bob only while `moving`, the head furthest.
TEST_F(KingFightWithStandIns, TheKingsPartsBobOnlyWhileMoving) {
    enter_king_fight();
    king().state = KING_POSE_NORMAL;
    const auto still = king().party;
    game.frames(40);
    EXPECT_EQ(king().party, still);
    king().moving = 1;
    game.frames(40);
    const double head = king().party[7] - still[7], mantle = king().party[6] - still[6];
    EXPECT_GT(std::abs(head), std::abs(mantle));
    EXPECT_GT(std::abs(mantle), 0.5);
    EXPECT_GT(head * mantle, 0);           // in step
    EXPECT_EQ(king().party[1], still[1]);  // the hem stands
}

TEST_F(KingFightWithStandIns, TheSkeletonsPoseIsDrawnFromHisStatesField) {
    enter_king_fight();
    enemy_Rell& r = skeleton();
    const struct {
        double states, sweat;
        std::vector<int> drawn, not_drawn;
    } cases[] = {
        {SKELETON_POSE_NORMAL,
         -1,
         {rell_legs, rell_body, rell_face2},
         {spr_rell_strike, spr_rellb_face_sweat}},
        {SKELETON_POSE_NORMAL, 0, {rell_face2, spr_rellb_face_sweat}, {spr_rell_strike}},
        {SKELETON_POSE_STRIKE, -1, {spr_rell_strike, rell_face2}, {rell_legs, rell_body}},
        {5, 0, {}, {rell_legs, rell_body, rell_face2, spr_rell_strike, spr_rellb_face_sweat}},
    };
    for (const auto& c : cases) {
        r.states = c.states;
        r.sweat = c.sweat;
        auto log = drawn_in_a_frame();
        for (int s : c.drawn) EXPECT_TRUE(drew(log, s)) << c.states << " " << s;
        for (int s : c.not_drawn) EXPECT_FALSE(drew(log, s)) << c.states << " " << s;
    }
    // The sway runs only while he moves.
    r.states = SKELETON_POSE_NORMAL;
    game.frames(10);
    EXPECT_EQ(r.siner, 0);
    r.moving = 1;
    game.frames(10);
    EXPECT_EQ(r.siner, 10);
}

// Which bands each mode draws, where they stand, and what it lets loose. Each band is drawn only
// where no later band covers it: the strips of one stack meet edge to edge and never overlap.
TEST_F(KingFightWithStandIns, TheBackdropDrawsItsModes) {
    enter_king_fight();
    effect_borvak& b = backdrop();
    struct Span {
        double from, to;
    };
    struct Bands {
        int lower = 0, upper = 0, screen = 0;
        double lowest_top = 1e9, upper_bottom = -1e9;
        std::vector<Span> lower_spans, upper_spans;
    };
    auto look = [&] {
        Bands seen;
        for (const auto& r : drawn_in_a_frame()) {
            if (r.op != "rectangle" || r.x != 0) continue;
            if (r.xscale == 640 && r.yscale == 480 && r.y == 0 && r.color == gfx::kWhite)
                ++seen.screen;
            if (r.xscale != 640) continue;
            const Span span{std::min(r.y, r.y + r.yscale), std::max(r.y, r.y + r.yscale)};
            for (int k = 0; k < 6; ++k) {
                if (r.color == gfx::make_color_hsv(0, 255, 40 + 30 * k)) {
                    ++seen.lower;
                    seen.lowest_top = std::min(seen.lowest_top, span.from);
                    seen.lower_spans.push_back(span);
                } else if (r.color == gfx::make_color_hsv(180, 255, 40 + 30 * k)) {
                    ++seen.upper;
                    seen.upper_bottom = std::max(seen.upper_bottom, span.to);
                    seen.upper_spans.push_back(span);
                }
            }
        }
        return seen;
    };
    // The strips of a stack, in order, tile one span around the edge the bands grow from (a band
    // past that edge reaches beyond it, where only a shaken view shows it).
    auto tiles = [](std::vector<Span> spans, double edge) {
        if (spans.empty()) return true;
        std::sort(spans.begin(), spans.end(),
                  [](const Span& a, const Span& c) { return a.from < c.from; });
        auto meet = [](double a, double c) {
            return std::abs(a - c) < 1e-9;
        };  // the log keeps heights
        for (size_t i = 1; i < spans.size(); ++i)
            if (!meet(spans[i].from, spans[i - 1].to)) return false;
        return spans.front().from <= edge + 1e-9 && spans.back().to >= edge - 1e-9;
    };
    // Slid to 0 the upper bands all stand above the screen, where the last one hides the others.
    const struct {
        double mode;
        int lower, upper;
    } modes[] = {
        {BACKDROP_MODE_NONE, 0, 0},
        {BACKDROP_MODE_EMBERS, 6, 1},
        {BACKDROP_MODE_BONES, 6, 1},
        {BACKDROP_MODE_UPPER, 0, 1},
        {BACKDROP_MODE_INVERT, 0, 0},
        {5, 0, 0},
        {-1, 0, 0},
    };
    for (const auto& m : modes) {
        b.rtx = m.mode;
        b.effecty = 0;
        const double tl1 = b.tl1;
        Bands seen = look();
        EXPECT_EQ(seen.lower, m.lower) << m.mode;
        EXPECT_EQ(seen.upper, m.upper) << m.mode;
        EXPECT_EQ(seen.screen, m.mode == BACKDROP_MODE_INVERT ? 1 : 0) << m.mode;
        EXPECT_EQ(b.tl1, tl1 + 1) << m.mode;
        EXPECT_TRUE(tiles(seen.lower_spans, 480)) << m.mode;
        EXPECT_TRUE(tiles(seen.upper_spans, 0)) << m.mode;
        // Slid to 0, the upper bands stay above the screen and the lower ones below 280.
        if (m.lower) {
            EXPECT_GE(seen.lowest_top, 280);
        }
        if (m.upper) {
            EXPECT_LE(seen.upper_bottom, 0);
        }
    }
    // Slid down by 200, the upper bands show, all six, and the lower ones have left the screen.
    b.rtx = BACKDROP_MODE_EMBERS;
    b.effecty = 200;
    Bands slid = look();
    EXPECT_GE(slid.lowest_top, 480);
    EXPECT_GT(slid.upper_bottom, 0);
    EXPECT_EQ(slid.upper, 6);
    EXPECT_TRUE(tiles(slid.upper_spans, 0));
    // Embers rise one every third frame.
    const int embers = count(btbg_borvak_particle::type_number());
    game.frames(30);
    EXPECT_EQ(count(btbg_borvak_particle::type_number()) - embers, 10);
    // The rainbow's hues turn three steps a frame.
    b.rtx = BACKDROP_MODE_RAINBOW;
    b.colo = 250;
    game.frames(1);
    EXPECT_EQ(b.colo, 253);
    game.frames(1);
    EXPECT_EQ(b.colo, 0);  // past 255 it starts again
}

// The {borvak} command brings the king back from the left and has him break the MERCY button:
// the halves fly off 276 frames later and after 376 the fight's look fades back in without the
// button, everything fading in from nothing, and the king's last bubble ends the turn.
TEST_F(KingFightWithStandIns, TheMercyBreakSceneRemovesTheButtonForGood) {
    enter_king_fight();
    skip_opening();
    king().state = KING_POSE_RETURN;
    game.frames(1);
    EXPECT_EQ(king().state, KING_POSE_READY);
    EXPECT_EQ(king().shadow, 1);
    game.frames(90);
    EXPECT_GE(king().state, KING_POSE_BRANDISH);  // the brandish has begun
    game.frames(80);
    EXPECT_EQ(king().state, KING_POSE_THROW);
    EXPECT_EQ(backdrop().rtx, BACKDROP_MODE_INVERT);
    game.frames(106);
    EXPECT_EQ(count(break_mercy::type_number()), 2);
    EXPECT_EQ(only<battle_button_mercy>().image_alpha, 0);
    game.frames(100);
    EXPECT_EQ(count(battle_button_mercy::type_number()), 0);
    EXPECT_EQ(king().desm, 1);
    EXPECT_EQ(king().state, KING_POSE_NORMAL);
    EXPECT_EQ(king().xs, 260);
    EXPECT_EQ(skeleton().xss, 440);
    EXPECT_EQ(backdrop().rtx, BACKDROP_MODE_UPPER);
    EXPECT_EQ(only<battle_ui>().image_alpha, 0);  // not shown before its fade begins
    EXPECT_EQ(Battle_GetBoard()->alpha_frame, 0);
    EXPECT_EQ(count(battle_dialog_enemy::type_number()), 1);
    game.frames(160);
    EXPECT_EQ(only<battle_ui>().image_alpha, 1);
    EXPECT_EQ(Battle_GetBoard()->alpha_frame, 1);
}

// After the break the cursor steps over the button's place: right from ITEM lands on FIGHT,
// left from FIGHT on ITEM.
TEST_F(KingFightWithStandIns, TheBrokenMercyButtonIsSkipped) {
    enter_king_fight();
    skip_opening();
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_ITEM, false);
    press(kKeyRight);
    EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_COMMAND_MERCY);  // whole, it can be chosen
    king().desm = 1;
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_ITEM, false);
    hold(kKeyRight, true);
    game.frames(1);
    hold(kKeyRight, false);
    game.frames(1);
    EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_COMMAND_FIGHT);
    press(kKeyLeft);
    EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_COMMAND_ITEM);
}

// The stand-alone spear turns while B is held, and its parry swings it up 15 degrees and back.
TEST_F(KingFightWithStandIns, TheStandAloneSpearTurnsOnBAndSwingsInItsParry) {
    enter_king_fight();
    auto* spear = engine::rt().create<borvakspear>(300, 200);
    game.frames(1);
    const double a0 = spear->angle;
    hold('B', true);
    game.frames(3);
    hold('B', false);
    EXPECT_NEAR(spear->angle, a0 - 48, 0.1);  // the bob turns it a hair as well
    const double a1 = spear->angle;
    engine::rt().create<borvak_parryen>(0, 0);
    game.frames(11);
    EXPECT_NEAR(spear->angle, a1 + 15, 0.3);
    game.frames(5);
    EXPECT_EQ(count(borvak_parryen::type_number()), 0);
    game.frames(15);
    EXPECT_NEAR(spear->angle, a1, 0.5);
}
