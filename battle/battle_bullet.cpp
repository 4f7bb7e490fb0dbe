#include "battle/battle_bullet.h"

#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/battle_util.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(battle_bullet, 197);
WYRD_REGISTER_OBJECT(battle_still, 55);
WYRD_REGISTER_OBJECT(battle_move, 83);

namespace {
bool always(double) {
    return true;
}
bool while_moving(double moved) {
    return moved == 1;
}
bool while_still(double moved) {
    return moved == 0;
}
}  // namespace

void battle_bullet::on_create() {
    depth = DEPTH_BULLET;
}

void battle_bullet::touch_soul(bool (*hurts)(double moved)) {
    last_rule_ = hurts;
    battle_soul* soul = Battle_GetSoulInstance();
    if (soul && hurts(soul->moved) && engine::instances_overlap(*this, *soul))
        Battle_CallSoulEventBulletCollision();
}

void battle_bullet::on_step() {
    touch_soul(always);
}

void battle_bullet::on_frozen_step() {
    if (last_rule_) touch_soul(last_rule_);
}

void battle_bullet::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION)
        Battle_CallSoulEventHurt();
    else if (event == BATTLE_BULLET_EVENT_TURN_END)
        engine::rt().destroy(this);
}

void battle_bullet::on_draw() {
    if (!engine::gfx::surface_set_target(static_cast<int>(Battle_GetBoardSurface()))) return;
    draw_self();
    engine::gfx::surface_reset_target();
}

void battle_still::on_step() {
    touch_soul(while_moving);
}

void battle_move::on_step() {
    touch_soul(while_still);
}

bool Battle_IsBulletValid(double value) {
    return battle_util::is_of_family(value, battle_bullet::type_number());
}

// ---- by name ----
WYRD_SCRIPT(Battle_IsBulletValid) {
    return Battle_IsBulletValid(a.number(0, -1));
}
