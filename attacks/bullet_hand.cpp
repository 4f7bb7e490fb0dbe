/*
 * Runs two fire hands: bullet_hand_mother counts frames and spawns bullet_fire_hand shots with
 * their speed and delay set, while bullet_hand only steers its own alpha until it destroys itself.
 */
#include "attacks/bullet_hand.h"

#include <cmath>

#include "attacks/attack_util.h"
#include "battle/battle_defs.h"
#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_hand_mother, 1565);
WYRD_REGISTER_OBJECT(bullet_hand, 1566);

namespace {
constexpr double kDropEvery = 10;
}

void bullet_hand_mother::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_hand");
    image_speed = 0;
    image_xscale = image_yscale = 2;
}

// Each fireball waits out the rest of the window, so they all fly one frame after it closes.
void bullet_hand_mother::on_step() {
    // Both bounds are exclusive: with bad1 0 and bad2 30, shots appear at clock 10 and 20, with
    // alarms of 21 and 11.
    if (_clock > bad1 && _clock < bad2 && std::fmod(_clock, kDropEvery) == 0) {
        auto* f = attack::spawn<bullet_fire_hand>(x, y, DEPTH_TOP);
        f->image_xscale = f->image_yscale = 2;
        f->sped = sped;
        f->alarm[0] = bad2 - _clock + 1;
    }
    _clock += 1;
}

void bullet_hand::on_create() {
    fire_base::on_create();
    sprite_index = engine::sprite_number("spr_hand");
    image_speed = 0;
    image_xscale = image_yscale = 2;
    image_alpha = 0.04;
    alarm[0] = 60;
}

void bullet_hand::on_step() {
    // Alpha climbs to about 1.8 before alarm 0 runs out, so the fall takes some 45 frames.
    image_alpha += alarm[0] > 0 ? 0.03 : -0.04;
    if (image_alpha <= 0) engine::rt().destroy(this);
}
