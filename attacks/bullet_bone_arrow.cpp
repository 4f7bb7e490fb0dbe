#include "attacks/bullet_bone_arrow.h"

#include <algorithm>
#include <cmath>

#include "attacks/attack_math.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_bone_arrow, 1430);
WYRD_REGISTER_OBJECT(bullet_bone_arrow_gen, 1431);
WYRD_REGISTER_OBJECT(bullet_bone_arrow_kessra, 1432);
WYRD_REGISTER_OBJECT(bullet_bone_arrow_archived, 1433);

namespace {

// An arrow's sprite points up, so it is turned a quarter less than its flight; it keeps its
// proportions while its width is tweened.
void face_flight(engine::Instance& arrow) {
    arrow.image_angle = arrow.direction() - 90;
    arrow.image_yscale = arrow.image_xscale;
}

}  // namespace

// ---- plain arrow ----
// Arrows keep the depth their creators give them.
void bullet_bone_arrow::on_create() {
    sprite_index = engine::sprite_number("spr_bone_arrow");
    image_speed = 0;
    show = 1;
}

void bullet_bone_arrow::on_step() {
    touch_soul();
    face_flight(*this);
    x += _speed;
}

void bullet_bone_arrow::on_outside_room() {
    engine::rt().destroy(this);
}

// ---- spawner ----
void bullet_bone_arrow_gen::shed_arrow(double at) {
    auto* arrow = engine::rt().create_at_depth<bullet_bone_arrow>(
        x + attack_math::along_x(len, at), y + attack_math::along_y(len, at), DEPTH_TOP);
    arrow->set_direction(at);
    arrow->image_angle = at - 90;
    arrow->_speed = -speed();
    arrow->image_alpha = 0;
    Anim_Create(*arrow, "image_xscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 1, 20);
    Anim_Create(*arrow, "image_xscale", ANIM_TWEEN_SINE, ANIM_EASE_INOUT, 1, -0.2, 10, 20);
    Anim_Create(*arrow, "image_alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 1, 30);
    Anim_Create(*arrow, "speed", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, 10, 20, 30);
}

void bullet_bone_arrow_gen::on_step() {
    if (std::fmod(clock_, 7) == 0) {
        sped = 20 * std::sin(clock_ / 40);
        for (double k : {0.0, 120.0, 240.0}) shed_arrow(angle + k);
        angle += sped;
    }
    clock_ += 1;
}

void bullet_bone_arrow_gen::on_outside_room() {
    engine::rt().destroy(this);
}

// ---- lunging arrow ----
void bullet_bone_arrow_kessra::on_create() {
    sprite_index = engine::sprite_number("spr_hunting_arrow");
    image_speed = 0;
    show = 1;
}

void bullet_bone_arrow_kessra::on_step() {
    touch_soul();
    face_flight(*this);
    if (shake == 1 && std::fmod(clock_, 2) == 0) {
        x += engine::rng().choose({-1.0, 1.0});
        y += engine::rng().choose({-1.0, 1.0});
    }
    clock_ += 1;
    x -= 2;
}

void bullet_bone_arrow_kessra::lunge() {
    const double s = step;
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        const double turn =
            attack_math::wrap_turn(attack_math::direction_to(x, y, soul->x, soul->y) - direction());
        Anim_Create(*this, "direction", ANIM_TWEEN_SINE, ANIM_EASE_OUT, direction(), turn, s / 3);
    }
    // The thrust weakens as the cycles lengthen; once it is spent the arrow stands, turning and
    // shaking, rather than lunging backwards.
    const double thrust = std::max(0.0, (72 - s) / 3);
    Anim_Create(*this, "speed", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, thrust, s / 3, s / 3);
    Anim_Create(*this, "speed", ANIM_TWEEN_SINE, ANIM_EASE_OUT, thrust, -thrust * 3 / 4, s,
                2 * s / 3);
    alarm[0] = 5 * s / 3;
    step += 6;
    alarm[1] = step;
    shake = 0;
}

void bullet_bone_arrow_kessra::on_alarm(int n) {
    if (n == 0)
        lunge();
    else if (n == 1)
        shake = 1;
}

// ---- archived arrow ----
void bullet_bone_arrow_archived::on_draw() {
    if (show == 1) return bullet_bone::on_draw();
    if (!enter_layer()) return;
    Bone_Draw(x, y, 10, 0, image_blend, image_alpha);
    Bone_Draw(x - 5, y - 35, 6, -30, image_blend, image_alpha);
    Bone_Draw(x + 5, y - 35, 6, 30, image_blend, image_alpha);
    leave_layer();
    // Drawing left the bone turned and sized as its last head, and it touches the soul so.
    image_angle = 30;
    image_yscale = 6;
}
