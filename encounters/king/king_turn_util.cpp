/*
 * Finds the fight's main figures by type and sets up a cannon that enters from a random screen
 * corner and aims at the soul. The aim is taken once, when the cannon is made.
 */
#include "encounters/king/king_turn_util.h"

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_soul.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

namespace {

template <class T>
T* first_of() {
    return static_cast<T*>(engine::rt().nth(T::type_number(), 0));
}

}  // namespace

enemy_Borvak* King_Get() {
    return first_of<enemy_Borvak>();
}
enemy_Rell* King_GetSkeleton() {
    return first_of<enemy_Rell>();
}
effect_borvak* King_GetBackdrop() {
    return first_of<effect_borvak>();
}

bullet_zk* King_CornerCannon(double release_delay, double scale_y) {
    engine::Random& r = engine::rng();
    // Two independent draws of 0 or 1 make the four corners equally likely.
    const bool right = r.irandom(1) == 1, bottom = r.irandom(1) == 1;
    auto* cannon = attack::spawn<bullet_zk>(right ? 640 : 0, bottom ? 480 : 0, 0);
    // The resting place lies within 60 px of the chosen corner on both axes.
    cannon->x_target = right ? r.random_range(580, 640) : r.random_range(0, 60);
    cannon->y_target = bottom ? r.random_range(420, 480) : r.random_range(0, 60);
    // Between souls the cannon aims at (320, 320) instead.
    double soul_x = 320, soul_y = 320;
    if (battle_soul* soul = Battle_GetSoulInstance()) soul_x = soul->x, soul_y = soul->y;
    cannon->angle_start = attack_math::direction_to(0, 0, soul_x, soul_y) - 90;
    // Measured from the resting place, not the corner it enters from, so the aim fits where it
    // stops.
    cannon->angle_target = attack_math::direction_to(cannon->x_target, cannon->y_target, soul_x, soul_y);
    cannon->scale_y = scale_y;
    cannon->time_release_delay = release_delay;
    return cannon;
}
