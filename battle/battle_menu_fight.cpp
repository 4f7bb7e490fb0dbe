/*
 * Runs the aim of a FIGHT command and the slash that follows. An animation on _aim_x moves the
 * cursor, and the knife's step ends the aim either as a miss, when the cursor has run out, or on
 * confirm, when its distance from the centre becomes damage. Ending the aim comes straight back
 * through on_user with the slash event. The end event later fades the knife, and an alarm removes
 * it.
 */
#include "battle/battle_menu_fight.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_enemy.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(battle_menu_fight, 189);
WYRD_REGISTER_OBJECT(battle_menu_fight_knife, MENU_FIGHT_START);
WYRD_REGISTER_OBJECT(battle_menu_fight_anim_knife, 191);

namespace gfx = engine::gfx;

namespace {

constexpr double kSweepFrames = 90, kFadeFrames = 30;
constexpr double kAnimTime = 50, kDamageTime = 45;
constexpr double kBlinkFrames = 5;
constexpr double kCentreReach = 12, kCentreFactor = 2.2;
constexpr int kBlinkAlarm = 0, kRemoveAlarm = 1;

// The box as it stands; the menu layout when there is none.
struct Extents {
    double x, left, right;
};

Extents box_now() {
    if (battle_board* board = Battle_GetBoard()) return {board->x, board->left, board->right};
    return {BOARD_X, BOARD_LEFT, BOARD_RIGHT};
}

double half_sprite_width(const char* name) {
    const engine::Sprite* s = engine::Assets::get().sprite(name);
    return s ? s->width / 2.0 : 0;
}

double cursor_half_width() {
    return half_sprite_width("spr_battle_menu_fight_aim");
}

double chosen_slot() {
    return Battle_ConvertMenuChoiceEnemyToEnemySlot(Battle_GetMenuChoiceEnemy());
}

// Draws into the board's surface, so the drawing shows only inside the box.
template <class Draw>
void into_board(Draw draw) {
    if (!gfx::surface_set_target(static_cast<int>(Battle_GetBoardSurface()))) return;
    draw();
    gfx::surface_reset_target();
}

}  // namespace

// With atk 20, def 5 and roll 1 the base is 16. At distance 12 it becomes 35.2 and rounds to 35;
// at distance 100 with a half width of 200 the factor is 1 and it stays 16. At the full half
// width, or with a half width of 0, the product is 0 and the result is 1.
double knife_damage(double atk, double def, double roll, double distance, double half_width) {
    double damage = atk - def + roll;
    if (distance <= kCentreReach)
        damage *= kCentreFactor;
    else
        damage *= half_width > 0 ? (1 - distance / half_width) * 2 : 0;
    damage = std::round(damage);
    return damage > 0 ? damage : 1;
}

// ---------------------------------------------------------------- base

void battle_menu_fight::on_create() {
    depth = DEPTH_BATTLE_UI;
    if (battle_board* board = Battle_GetBoard()) x = board->x, y = board->y;
}

void battle_menu_fight::on_draw() {
    into_board([&] { draw_self(); });
}

// ---------------------------------------------------------------- knife

void battle_menu_fight_knife::on_create() {
    // The base copies the board's x, from which the sweep and the hit distance are measured, so it
    // runs first.
    battle_menu_fight::on_create();
    sprite_index = engine::sprite_number("spr_battle_menu_fight_bg");
    image_speed = 0;
    _dir = engine::rng().choose({180.0, 0.0});
    _input_acceptable = 1;
    _aim_image = 0;
    const Extents box = box_now();
    const double w = cursor_half_width() * 2;
    // The path is the box plus one cursor width, so the cursor starts and ends just outside it.
    // With left and right at 100 and w at 10, a leftward sweep goes from x + 105 by -210 to x -
    // 105, the point ran_out tests for.
    const double sweep = box.left + box.right + w;
    _aim_x = _dir == 180 ? x + box.right + w / 2 : x - box.left - w / 2;
    Anim_Create(*this, "_aim_x", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, _aim_x,
                _dir == 180 ? -sweep : sweep, kSweepFrames);
}

bool battle_menu_fight_knife::ran_out() const {
    const Extents box = box_now();
    const double half = cursor_half_width();
    if (_dir == 180) return _aim_x <= box.x - box.left - half;
    return _dir == 0 && _aim_x >= box.x + box.right + half;
}

// The run-out is looked at first, so a confirm in the frame the cursor leaves the board misses.
void battle_menu_fight_knife::on_step() {
    if (_input_acceptable != 1) return;
    if (ran_out()) {
        // The damage is stored before the aim ends, because ending it sends the slash event within
        // the same call and on_user reads the damage there. The two times stay as open_aim left
        // them, at 0.
        Battle_SetMenuFightDamage(BATTLE_DAMAGE_MISS);
        Battle_EndMenuFightAim();
        _input_acceptable = 0;
        return;
    }
    if (Input_IsPressed(INPUT_CONFIRM)) hit();
}

void battle_menu_fight_knife::hit() {
    // Without this the sweep would carry the cursor on after the player has stopped it.
    Anim_Destroy(static_cast<double>(id()), "_aim_x");
    alarm[kBlinkAlarm] = 1;
    const double damage = knife_damage(Player_GetAtkTotal(), Battle_GetEnemyDEF(chosen_slot()),
                                       engine::rng().random(2), std::fabs(_aim_x - x),
                                       half_sprite_width("spr_battle_menu_fight_bg"));
    Battle_SetMenuFightDamage(damage);
    // Both times are set before the aim ends, so an enemy answering the menu change can still
    // replace them.
    Battle_SetMenuFightAnimTime(kAnimTime);
    Battle_SetMenuFightDamageTime(kDamageTime);
    Battle_EndMenuFightAim();
    _input_acceptable = 0;
}

void battle_menu_fight_knife::on_alarm(int n) {
    if (n == kBlinkAlarm) {
        _aim_image = 1 - _aim_image;
        alarm[kBlinkAlarm] = kBlinkFrames;
    } else if (n == kRemoveAlarm) {
        engine::rt().destroy(this);
    }
}

// A knife still fading out from the last command answers nothing of the next one, so a FIGHT
// chosen again soon after cuts once and the old knife keeps fading.
void battle_menu_fight_knife::on_user(int event) {
    if (alarm[kRemoveAlarm] >= 0) return;
    if (event == BATTLE_MENU_FIGHT_EVENT_ANIM && Battle_GetMenuFightDamage() >= 0) {
        const double slot = chosen_slot();
        engine::rt().create<battle_menu_fight_anim_knife>(Battle_GetEnemyCenterPosX(slot),
                                                          Battle_GetEnemyCenterPosY(slot));
    } else if (event == BATTLE_MENU_FIGHT_EVENT_END) {
        // Starting at 1 and changing by -1, width and alpha reach 0 after 30 frames, just as the
        // removal alarm runs out.
        Anim_Create(*this, "image_xscale", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, -1, kFadeFrames);
        Anim_Create(*this, "image_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, -1, kFadeFrames);
        alarm[kRemoveAlarm] = kFadeFrames;
    }
}

// The cursor goes as soon as the board starts to fade.
void battle_menu_fight_knife::on_draw() {
    into_board([&] {
        draw_self();
        if (image_alpha == 1)
            gfx::draw_sprite(engine::sprite_number("spr_battle_menu_fight_aim"), _aim_image, _aim_x,
                             y);
    });
}

// ---------------------------------------------------------------- slash

void battle_menu_fight_anim_knife::on_create() {
    depth = DEPTH_BATTLE_UI;
    sprite_index = engine::sprite_number("spr_battle_menu_fight_anim_knife");
    image_index = 0;
    image_speed = 1;
    battle_util::play_sound("snd_slice");
}

// The slash lasts one run of its animation; the stage itself is timed separately by the battle's
// menu step.
void battle_menu_fight_anim_knife::on_animation_end() {
    engine::rt().destroy(this);
}
