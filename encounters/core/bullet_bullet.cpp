/*
 * A flame bullet whose speed comes from the CORE's temperature; it goes when the CORE does or when
 * it leaves the view.
 */
#include "encounters/core/bullet_bullet.h"

#include <cmath>

#include "encounters/core/enemy_vxtneo.h"
#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_bullet, 2763);

void bullet_bullet::on_create() {
    battle_bullet::on_create();
    sprite_index = engine::sprite_number("spr_fire");
    image_speed = 0;
    // Read once at creation: 100 degrees gives speed 10, 25 degrees gives 5.
    if (enemy_VXTNEO* core = the_core()) set_speed(std::sqrt(core->tem));
}

void bullet_bullet::on_step() {
    if (!the_core()) {
        engine::rt().destroy(this);
        return;
    }
    battle_bullet::on_step();
}

void bullet_bullet::on_outside_view() {
    engine::rt().destroy(this);
}
