/*
 * Runs the practice fight's opponent through the battle's events: init names him and his actions,
 * menu changes bring the dodge and the deflection mark, the menu's end picks his reply, and turn
 * preparation creates the next lesson. The handlers read the player's choice from the battle menu.
 * Apart from the events, each step heals the player and watches F3, and each draw stacks three
 * sprites that sway with siner.
 */
#include "encounters/wendrake/enemy_wendrake.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "battle/battle.h"
#include "battle/battle_damage.h"
#include "battle/battle_defs.h"
#include "battle/battle_menu.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_turn.h"
#include "battle/battle_util.h"
#include "battle/debug.h"
#include "core/anim.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"
#include "text/typer_command.h"

WYRD_REGISTER_OBJECT(enemy_wendrake, 94);

// His lessons' texts set his face.
WYRD_INSTALL(wendrake_text_cues) {
    Typer_AddCommand("wface", &Typer_SetOnEvery<enemy_wendrake, &enemy_wendrake::head>);
}

namespace {

namespace gfx = engine::gfx;

constexpr double kDeflectAbove = 140;
constexpr double kScale = 2;

bool english() {
    return global().language == LANGUAGE_ENGLISH;
}

// Chinese in font group 4, English in 0.
std::string say(const char* chinese, const char* english_text) {
    return english() ? std::string("{font 0}") + english_text : std::string("{font 4}") + chinese;
}

}  // namespace

// The base enemy's start clears every battle-wide switch and the karma an earlier fight left,
// which would otherwise cap each of his heals below full HP for the whole lesson.
void enemy_wendrake::on_create() {
    battle_enemy::on_create();
    _enemy_slot = 3;
    // on_draw uses ys - y, which this makes -20, so the legs are drawn at 205 whatever y he was
    // created at.
    ys = y - 20;
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, battle_menu_fight_knife::type_number());
    engine::audio::play_sound(plv_fight, 0, true);
}

void enemy_wendrake::on_user(int event) {
    switch (event) {
        case BATTLE_ENEMY_EVENT_INIT: init_in_slot(); break;
        case BATTLE_ENEMY_EVENT_MENU_CHANGE: answer_fight_display(); break;
        case BATTLE_ENEMY_EVENT_MENU_END: answer_command(); break;
        case BATTLE_ENEMY_EVENT_TURN_PREPARATION_START: create_turn(); break;
        default: break;
    }
}

void enemy_wendrake::init_in_slot() {
    Battle_SetEnemyName(_enemy_slot, say("温德雷", "Wendrake"));
    Battle_SetFleeable(false);
    Battle_SetEnemyActionNumber(_enemy_slot, WENDRAKE_ACTIONS);
    Battle_SetEnemyActionName(_enemy_slot, WENDRAKE_ACT_CHECK, say("检查", "Check"));
    Battle_SetEnemyActionName(_enemy_slot, WENDRAKE_ACT_URGE, say("催更", "Urge"));
}

// A FIGHT that lands is dodged and read out as a deflection; an aim that ran out is not.
void enemy_wendrake::answer_fight_display() {
    if (Battle_GetMenuFightDamage() == BATTLE_DAMAGE_MISS || Battle_GetMenuChoiceEnemy() != 0)
        return;
    if (Battle_GetMenu() == BATTLE_MENU_FIGHT_ANIM) {
        // Both tweens are created at once. From 320 the first goes to 420 in frames 0 to 30; the
        // second starts from that end point, waits 60 frames and is back by frame 90, so he stands
        // aside for 30 frames in between.
        Anim_Create(*this, "xss", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, xss, WENDRAKE_DODGE,
                    WENDRAKE_DODGE_FRAMES);
        Anim_Create(*this, "xss", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, xss + WENDRAKE_DODGE,
                    -WENDRAKE_DODGE, WENDRAKE_DODGE_FRAMES, WENDRAKE_DODGE_HOLD);
    } else if (Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE) {
        auto* mark = engine::rt().create<battle_damage>(x, y - kDeflectAbove);
        mark->damage = BATTLE_DAMAGE_DEFLECT;
    }
}

void enemy_wendrake::answer_command() {
    const double command = Battle_GetMenuChoiceButton();
    // Only the command is tested here, so a FIGHT whose aim ran out gets the dots as well.
    if (command == BATTLE_COMMAND_FIGHT) dialog = "......";
    if (command != BATTLE_COMMAND_ACT || Battle_GetMenuChoiceEnemy() != 0) return;
    const double action = Battle_GetMenuChoiceAction();
    if (action == WENDRAKE_ACT_CHECK) {
        Dialog_Add(say(
            "* 温德雷 - 攻击力 ? 防御力 ?&* 好像是……这个游戏的{speed 8}......{speed 2}&  作者？",
            "* Wendrake - ATK ? DEF ?&* Seems to be... the creator of&  this game{speed 8}......{speed 2}?"));
        dialog = say("盯着别人看是不礼貌的哦。", "It's rude to stare, you know.");
    } else if (action == WENDRAKE_ACT_URGE) {
        Dialog_Add(say("* 你催温德雷快点更新游戏。", "* You urge wendrake to update&  the game."));
    }
}

// Whatever the command, the next lesson; past the last there is none, and the battle runs on
// with the turn info it has.
void enemy_wendrake::create_turn() {
    const double n = Battle_GetTurnNumber();
    // Lessons are found by name: turn number 0 makes turn_wdr_0, and a further lesson needs only
    // the next number in its name.
    const int turn = battle_util::object_named("turn_wdr_" + engine::format_number(n));
    if (turn >= 0) engine::rt().create(turn, 0, 0);
    // Advanced whether or not a turn was made, so the number keeps rising after turn_wdr_4 and no
    // lesson repeats.
    Battle_SetTurnNumber(n + 1);
}

void enemy_wendrake::on_step() {
    // Comes before the F3 test, whose early return would otherwise skip the healing on nearly
    // every frame.
    Player_Heal(WENDRAKE_HEAL_PER_FRAME);
    if (!engine::input::key_pressed(engine::input::kF3)) return;
    if (engine::Instance* overlay = engine::rt().nth(debug::type_number(), 0))
        engine::rt().destroy(overlay);
    else
        engine::rt().create<debug>(0, 0);
}

void enemy_wendrake::on_draw() {
    // bob swings between -2 and 2 px, once in about 126 counts of siner (20 * 2 pi). The legs are
    // drawn without it, so the feet stay planted, and first, so the body and face go over them.
    const double s = siner, base = ys - y, bob = 2 * std::cos(s / 20);
    gfx::draw_sprite_ext(wenleg, legs, xss, base + 225, kScale, kScale, 0, gfx::kWhite, 1);
    gfx::draw_sprite_ext(wenbody, body, xss, base + 145 + bob, kScale, kScale, 0, gfx::kWhite, 1);
    gfx::draw_sprite_ext(wenface, head, xss, base + 85 + bob, kScale, kScale, 0, gfx::kWhite, 1);
    // siner advances only while moving is 1, so the time stop freezes him in mid-sway and he goes
    // on from the same pose.
    if (moving == 1) siner += 1;
}
