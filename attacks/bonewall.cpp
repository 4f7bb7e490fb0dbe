/*
 * Turns one BoneWall record into a warning square and a row of bones. Everything is created at
 * once and nothing coordinates it afterwards: the square's alarm and each bone's tweens and alarm
 * are computed separately from the same warn, rise and stay, so a change to one sum must be
 * carried to the others. The script of the same name fills the record from its arguments and takes
 * the same path.
 */
#include "attacks/bonewall.h"

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_bone.h"
#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(btbg_warning_square, 1401);
WYRD_REGISTER_OBJECT(bullet_bonewall, 1402);

namespace {

void make_warning(const BoneWall& wall) {
    auto* square =
        engine::rt().create_at_depth<btbg_warning_square>(wall.x - 5, wall.y, DEPTH_BULLET);
    square->image_xscale = BONEWALL_SPACING_PX * wall.count / 3;
    square->image_yscale = wall.length;
    square->image_angle = wall.angle - 90;
    square->alarm[0] = wall.warn;
    if (wall.has_mute) square->mute = wall.mute;
}

void make_bone(const BoneWall& wall, int i) {
    // The row runs at right angles to the pointing direction: an angle of 90 gives 0, so the bones
    // stand at x, x + 10, x + 20 and so on.
    const double row = wall.angle - 90;
    const double along = BONEWALL_SPACING_PX * i;
    auto* bone = engine::rt().create_at_depth<bullet_bone>(
        wall.x + attack_math::along_x(along, row), wall.y + attack_math::along_y(along, row),
        DEPTH_BULLET);
    bone->image_angle = row;
    bone->image_yscale = 0;
    bone->protectOut = 1;
    // With warn 30, rise 10 and stay 40 the bone grows from frame 30 to 40, stands until 80 and is
    // flat again at 90, which is also this alarm: 30 + 20 + 40.
    bone->alarm[0] = wall.warn + 2 * wall.rise + wall.stay;
    Anim_Create(*bone, "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, wall.length, wall.rise,
                wall.warn);
    Anim_Create(*bone, "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, wall.length, -wall.length,
                wall.rise, wall.warn + wall.rise + wall.stay);
    if (wall.has_type) {
        bone->_type = wall.type;
        bone->image_blend = Bone_TintForType(wall.type);
    }
}

}  // namespace

void cr_bonewall(const BoneWall& wall) {
    if (!(wall.has_mute && wall.mute == BONEWALL_WARNING_NONE)) make_warning(wall);
    // The count is a double, so 2.5 makes three bones.
    for (int i = 0; i < wall.count; ++i) make_bone(wall, i);
}

void btbg_warning_square::on_create() {
    sprite_index = engine::sprite_number("spr_warning_square");
    // The announcement waits a frame because make_warning sets mute only after this event has run.
    alarm[1] = 1;
}

void btbg_warning_square::throw_and_go() {
    battle_util::play_sound("snd_throw");
    engine::rt().destroy(this);
}

void btbg_warning_square::on_alarm(int n) {
    if (n == 0) {
        throw_and_go();
    } else if (n == 1 && mute == BONEWALL_WARNING_SHOWN) {
        attack::play_once(engine::sound_number("snd_exclamation"));
    }
}

void btbg_warning_square::on_step() {
    // Ends a square whose warning time is zero or less without relying on the alarm event.
    if (alarm[0] <= 0) throw_and_go();
}

void btbg_warning_square::on_draw() {
    if (mute == BONEWALL_WARNING_HIDDEN) return;
    if (!engine::gfx::surface_set_target(static_cast<int>(Battle_GetBoardSurface()))) return;
    draw_self();
    engine::gfx::surface_reset_target();
}

void bullet_bonewall::on_create() {
    battle_bullet::on_create();
    battle_util::play_sound("snd_throw");
}

// ---- by name: x, y, count, length, warn, rise, angle, then stay, mute and type when given ----
WYRD_SCRIPT(cr_bonewall) {
    BoneWall wall{.x = a.number(0),
                  .y = a.number(1),
                  .count = a.number(2),
                  .length = a.number(3),
                  .warn = a.number(4),
                  .rise = a.number(5),
                  .angle = a.number(6),
                  .stay = a.number(7)};
    // Presence is recorded apart from the value, so an omitted type differs from a given 0, which
    // still sets the tint.
    wall.has_mute = a.has(8);
    wall.mute = a.number(8);
    wall.has_type = a.has(9);
    wall.type = a.number(9);
    cr_bonewall(wall);
    return 0;
}
