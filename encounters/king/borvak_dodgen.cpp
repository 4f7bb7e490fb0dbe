/*
 * Starts the king's split as it is created, leaves the tweens to move both images, and uses its
 * alarm to restore him and destroy itself. The king's own fields carry the whole effect.
 */
#include "encounters/king/borvak_dodgen.h"

#include "battle/battle_util.h"
#include "core/anim.h"
#include "encounters/king/enemy_borvak.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(borvak_dodgen, 2002);

namespace {

constexpr double kApart = 120, kOutFrames = 10, kBackFrames = 15, kBackAfter = 50;
constexpr double kLasts = 75;

}  // namespace

void borvak_dodgen::on_create() {
    battle_util::play_sound("snd_waa");
    engine::rt().with<enemy_Borvak>([](enemy_Borvak& king) {
        king.miryes = king.shd_enable = 1;
        king.alpha1 = king.alpha2 = 0.7;
        // Both return tweens are queued now, so their starting points are worked out from x0
        // rather than read later. With x0 = 320, xs goes to 200 and xsm to 440; they set off back
        // at frame 50 and meet at 65, ten frames before the alarm.
        const double x0 = king.xs;
        Anim_Create(king, "xs", ANIM_TWEEN_SINE, ANIM_EASE_IN, x0, -kApart, kOutFrames);
        Anim_Create(king, "xsm", ANIM_TWEEN_SINE, ANIM_EASE_IN, x0, kApart, kOutFrames);
        Anim_Create(king, "xs", ANIM_TWEEN_SINE, ANIM_EASE_OUT, x0 - kApart, kApart, kBackFrames,
                    kBackAfter);
        Anim_Create(king, "xsm", ANIM_TWEEN_SINE, ANIM_EASE_OUT, x0 + kApart, -kApart, kBackFrames,
                    kBackAfter);
    });
    alarm[0] = kLasts;
}

// The images have met again: one opaque king, whose mirror keeps its faded alpha for next time.
void borvak_dodgen::on_alarm(int n) {
    if (n != 0) return;
    engine::rt().with<enemy_Borvak>([](enemy_Borvak& king) {
        king.miryes = king.shd_enable = 0;
        king.alpha1 = 1;
    });
    engine::rt().destroy(this);
}
