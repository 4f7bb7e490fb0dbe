/*
 * Turns battle events and fields written from outside into menu texts, a sidestep and a drawn
 * figure. on_user sorts the events into setup, menu change and menu end. on_draw picks the pose
 * from `states` and advances `siner`, the clock behind sway and bob. Tweens move `xss`, the
 * horizontal place that all the drawn parts share.
 */
#include "encounters/king/enemy_rell.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "battle/battle_damage.h"
#include "battle/battle_defs.h"
#include "battle/battle_menu.h"
#include "core/anim.h"
#include "encounters/king/king_fight.h"
#include "encounters/turn_tools.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(enemy_Rell, 2001);

// The slam gestures strike with the skeleton of the fight.
WYRD_INSTALL(skeleton_for_the_attacks) {
    // Looked up at each call, so no pointer is kept to an instance that may be gone.
    Gesture_Striker.install([]() -> Striker* { return turn_tools::first<enemy_Rell>(); });
}

// draw_face adds the head offsets in both poses, so a nudge left by an earlier gesture is cleared
// first.
void enemy_Rell::strike_begin(double sprite, double frame) {
    headoffsetx = headoffsety = 0;
    states = SKELETON_POSE_STRIKE;
    strike = frame;
    spr_strike = sprite;
}

namespace {

namespace gfx = engine::gfx;

constexpr double kScale = 2, kSidestep = 100, kSidestepFrames = 30, kSidestepBackAfter = 60;
constexpr double kSweatAbove = 30;

void draw(int sprite, double frame, double x, double y) {
    gfx::draw_sprite_ext(sprite, frame, x, y, kScale, kScale, 0, gfx::kWhite, 1);
}

const char* check_text() {
    return KingFight_IsEnglish()
               ? "{font 0}* Rell - ATK 1 DEF 1&  We killed him once,&  and will this time."
               : "{font 4}* 瑞尔 - 攻击力 1 防御力 1&  我们已经杀了他一次，自然也是这一次。";
}

}  // namespace

void enemy_Rell::on_create() {
    depth = DEPTH_ENEMY;
    // Names, actions and target checks go by this slot, so it must be set before INIT arrives.
    _enemy_slot = 2;
    ys = y - 20;
}

void enemy_Rell::on_user(int event) {
    if (event == BATTLE_ENEMY_EVENT_INIT) {
        Battle_SetEnemyName(_enemy_slot, KingFight_IsEnglish() ? "{font 0}rell" : "{font 4}瑞尔");
        Battle_SetFleeable(false);
        Battle_SetEnemyActionNumber(_enemy_slot, 1);
        Battle_SetEnemyActionName(_enemy_slot, 0,
                                  KingFight_IsEnglish() ? "{font 0}Check" : "{font 4}检查");
    } else if (event == BATTLE_ENEMY_EVENT_MENU_CHANGE) {
        answer_fight_display();
    } else if (event == BATTLE_ENEMY_EVENT_MENU_END) {
        if (Battle_GetMenuChoiceButton() == BATTLE_COMMAND_ACT && KingFight_IsChosen(_enemy_slot) &&
            Battle_GetMenuChoiceAction() == 0)
            Dialog_Add(check_text());
    }
}

// A confirmed FIGHT on him: he steps aside and back, and a MISS shows where he stood.
void enemy_Rell::answer_fight_display() {
    if (Battle_GetMenuFightDamage() == BATTLE_DAMAGE_MISS || !KingFight_IsChosen(_enemy_slot))
        return;
    if (Battle_GetMenu() == BATTLE_MENU_FIGHT_ANIM) {
        // Both tweens are queued now from this saved place: from 320 he reaches 420 by frame 30,
        // waits until 60 and is back at 320 by 90.
        const double x0 = xss;
        Anim_Create(*this, "xss", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, x0, kSidestep,
                    kSidestepFrames);
        Anim_Create(*this, "xss", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, x0 + kSidestep, -kSidestep,
                    kSidestepFrames, kSidestepBackAfter);
        dodges = 1;
    } else if (Battle_GetMenu() == BATTLE_MENU_FIGHT_DAMAGE) {
        // Taking the sidestep off gives his old place, 420 - 100 = 320, as long as he stands fully
        // aside.
        auto* miss = static_cast<battle_damage*>(engine::rt().create_at_depth(
            battle_damage::type_number(), xss - kSidestep, y - 140, 0));
        miss->damage = BATTLE_DAMAGE_MISS;
    }
}

// Vertical places are fixed screen heights: the anchor always stands 20 px above the instance.
void enemy_Rell::on_draw() {
    const double s = siner;
    if (states == SKELETON_POSE_NORMAL) {
        const double sway = std::sin(s / 12), bob = std::cos(s / 6);
        draw(rell_legs, legs, xss, 205);
        draw(rell_body, body, xss + sway, 163 + bob);
        draw_face(sway, bob);
    } else if (states == SKELETON_POSE_STRIKE) {
        draw(static_cast<int>(spr_strike), strike, xss, 165);
        draw_face(std::sin(s / 10) + 0.1 * std::cos(s / 10),
                  0.7 * std::cos(s / 5) + 0.1 * std::sin(s / 5));
    } else {
        // Returning here also skips the siner step, so an undrawn pose holds the sway where it
        // was.
        return;
    }
    if (moving == 1) siner += 1;
}

void enemy_Rell::draw_face(double dx, double dy) const {
    // With xss 320, siner 0, the normal pose and no nudge, the face is at (318, 118) and the sweat
    // at y 88.
    const double fx = xss + dx - 2 + headoffsetx, fy = 117 + dy + headoffsety;
    draw(rell_face2, heads, fx, fy);
    if (sweat >= 0) draw(spr_rellb_face_sweat, sweat, fx, fy - kSweatAbove);
}
