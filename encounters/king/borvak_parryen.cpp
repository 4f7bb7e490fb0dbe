/*
 * Queues both halves of the spear's swing at creation, then lets an alarm add the flash and sound
 * before the object destroys itself.
 */
#include "encounters/king/borvak_parryen.h"

#include <string>

#include "battle/battle_defs.h"
#include "battle/battle_parry.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "encounters/king/borvakspear.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(borvak_parryen, 2006);

namespace {
constexpr double kSwing = 15, kFlashAfter = 15;
}

void borvak_parryen::on_create() {
    engine::rt().with<borvakspear>([](borvakspear& spear) {
        const double a = spear.angle;
        Anim_Create(spear, "angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, a, kSwing, 10);
        // Delayed by 20 frames, so the spear rests at its highest from frame 10 to 20 and is back
        // at 25. The flash at 15 falls in the middle of that rest.
        Anim_Create(spear, "angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, a + kSwing, -kSwing, 5, 20);
    });
    alarm[0] = kFlashAfter;
}

void borvak_parryen::on_alarm(int n) {
    if (n != 0) return;
    engine::rt().with<borvakspear>([](borvakspear& spear) {
        engine::rt().create_at_depth<effect_parry>(spear.x + 60, spear.y + 30, DEPTH_DAMAGE);
    });
    battle_util::play_sound("snd_par_" + std::to_string(engine::rng().irandom(3)));
    engine::rt().destroy(this);
}
