#include "encounters/king/borvak_parryen.h"

#include <string>

#include "battle/battle_defs.h"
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
        const double id = static_cast<double>(spear.id()), a = spear.angle;
        Anim_Create(id, "angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, a, kSwing, 10);
        Anim_Create(id, "angle", ANIM_TWEEN_SINE, ANIM_EASE_OUT, a + kSwing, -kSwing, 5, 20);
    });
    alarm[0] = kFlashAfter;
}

void borvak_parryen::on_alarm(int n) {
    if (n != 0) return;
    const int flash = battle_util::object_named("effect_parry");
    engine::rt().with<borvakspear>([&](borvakspear& spear) {
        if (flash >= 0) engine::rt().create_at_depth(flash, spear.x + 60, spear.y + 30, DEPTH_DAMAGE);
    });
    battle_util::play_sound("snd_par_" + std::to_string(engine::rng().irandom(3)));
    engine::rt().destroy(this);
}
