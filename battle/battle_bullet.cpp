/*
 * Decides each step whether a bullet touches the soul in a way that hurts, and draws the bullet
 * either inside the box or straight on the screen. A colour code is turned into a SoulTest,
 * touch_soul checks that test and the overlap, and a hit is passed on as a soul event. The harm
 * itself comes later, when the collision event reaches on_user.
 */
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

// `moved` is compared exactly, so a value other than 0 or 1 passes neither the still nor the
// moving test.
bool Bullet_SoulTestPasses(SoulTest test, double moved) {
    switch (test) {
        case SoulTest::always: return true;
        case SoulTest::still: return moved == 0;
        case SoulTest::moving: return moved == 1;
        case SoulTest::never: return false;
    }
    return false;
}

namespace {
// A colour code names one of the rule's tests; any other code never hurts.
SoulTest colour_test(const ColourRule& rule, double code) {
    // The code is an index into the rule: 2 means moving in kBulletColours but still in
    // kBeamColours. Codes such as -1 or 1.5 match nothing and fall through to never.
    for (size_t i = 0; i < rule.size(); ++i)
        if (code == static_cast<double>(i)) return rule[i];
    return SoulTest::never;
}
}  // namespace

bool Bullet_ColourHurts(const ColourRule& rule, double code, double moved) {
    return Bullet_SoulTestPasses(colour_test(rule, code), moved);
}

void battle_bullet::on_create() {
    default_depth(DEPTH_BULLET);
}

void battle_bullet::touch_soul(const ColourRule& rule, double code) {
    touch_soul(colour_test(rule, code));
}

void battle_bullet::touch_soul(SoulTest test) {
    battle_soul* soul = Battle_GetSoulInstance();
    // The soul is checked for null before `moved` is read, and the overlap is tested only when the
    // touch could hurt.
    if (soul && Bullet_SoulTestPasses(test, soul->moved) && engine::instances_overlap(*this, *soul))
        Battle_CallSoulEventBulletCollision();
}

void battle_bullet::on_step() {
    touch_soul();
}

void battle_bullet::on_alarm(int n) {
    if (n == 0) engine::rt().destroy(this);
}

void battle_bullet::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION)
        Battle_CallSoulEventHurt();
    else if (event == BATTLE_BULLET_EVENT_TURN_END)
        engine::rt().destroy(this);
}

bool battle_bullet::enter_layer() const {
    if (show != 0) return true;
    // Without a board the surface number is -1, and a false answer makes on_draw skip the bullet.
    return engine::gfx::surface_set_target(static_cast<int>(Battle_GetBoardSurface()));
}

void battle_bullet::leave_layer() const {
    // Resets only what enter_layer set, so `show` must not change between the two calls.
    if (show == 0) engine::gfx::surface_reset_target();
}

void battle_bullet::remove_when_outside() {
    if (protectOut != 1) engine::rt().destroy(this);
}

void battle_bullet::on_draw() {
    if (!enter_layer()) return;
    draw_self();
    leave_layer();
}

// Replaces the base step without calling it; the base test would hurt a still soul as well.
void battle_still::on_step() {
    touch_soul(SoulTest::moving);
}

void battle_move::on_step() {
    touch_soul(SoulTest::still);
}

bool Battle_IsBulletValid(double value) {
    return battle_util::is_of_family(value, battle_bullet::type_number());
}

// ---- by name ----
WYRD_EXPORT(Battle_IsBulletValid, -1);
