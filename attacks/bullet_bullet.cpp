/*
 * Makes a fire bullet whose speed comes from the core's heat and which lasts no longer than the
 * core does.
 */
#include "attacks/bullet_bullet.h"

#include <cmath>

#include "battle/battle_util.h"
#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bullet_bullet, 2763);

namespace {

// The CORE, whose heat the bullet reads; the attack library knows it only by name.
engine::Instance* the_core() {
    // Looked up once and kept; a negative number means there is no such object.
    static const int core = battle_util::object_named("enemy_VXTNEO");
    return core >= 0 ? engine::rt().first(core) : nullptr;
}

}  // namespace

void bullet_bullet::on_create() {
    battle_bullet::on_create();
    sprite_index = engine::sprite_number("spr_fire");
    image_speed = 0;
    // Read only at creation: a `tem` of 16 gives speed 4, whatever the heat does later.
    if (engine::Instance* core = the_core()) set_speed(std::sqrt(core->field("tem").number()));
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
