/*
 * Stretches a shot along its y scale by a fixed amount per step until leaving the room destroys
 * it.
 */
#include "battle/bullet_player.h"

#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_player, 1701);

namespace {
constexpr double kStartLength = 0.5, kStretch = 0.04;
}

void bullet_player::on_create() {
    sprite_index = engine::sprite_number("spr_bullet_player");
    image_speed = 0;
    image_yscale = kStartLength;
}

void bullet_player::on_step() {
    // Ten steps take the scale from 0.5 to 0.5 + 10 * 0.04 = 0.9.
    image_yscale += kStretch;
}

void bullet_player::on_outside_room() {
    engine::rt().destroy(this);
}
