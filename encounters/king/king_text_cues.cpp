// The king fight's cues in the text language: texts set the king's and the skeleton's faces,
// and turn 12's talk sends both off to their music and brings the king back to break MERCY.
#include "core/anim.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/king_defs.h"
#include "encounters/turn_tools.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "text/typer_command.h"

namespace {

constexpr char kTheirMusic[] = "Zelquist___The_Choice";

// Every king and skeleton moves, from where the first of each stands.
bool bgm1(text_typer&, TyperArgs) {
    if (enemy_Borvak* king = turn_tools::first<enemy_Borvak>()) {
        const double type = enemy_Borvak::type_number();
        Anim_Create(type, "alpha1", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 1, -1, 60);
        Anim_Create(type, "xs", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, king->xs, -400, 60);
    }
    if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>()) {
        const double type = enemy_Rell::type_number();
        Anim_Create(type, "xss", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, skeleton->xss, -130, 60, 30);
        Anim_Create(type, "x", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, skeleton->x, -130, 60, 30);
    }
    const int vanish = engine::sound_number("snd_disappear");
    if (vanish >= 0) engine::audio::play_sound(vanish, 1, false);
    const int music = engine::sound_number(kTheirMusic);
    if (music >= 0) engine::audio::play_sound(music, 1, true);
    return true;
}

bool borvak(text_typer&, TyperArgs) {
    engine::rt().with<enemy_Borvak>([](enemy_Borvak& king) {
        king.state = KING_POSE_RETURN;
        king.alpha1 = 1;
    });
    const int music = engine::sound_number(kTheirMusic);
    if (music >= 0) engine::audio::stop_sound(music);
    return true;
}

}  // namespace

WYRD_INSTALL(king_text_cues) {
    Typer_AddCommand("kface", &Typer_SetOnEvery<enemy_Borvak, &enemy_Borvak::head>);
    Typer_AddCommand("qface", &Typer_SetOnEvery<enemy_Rell, &enemy_Rell::heads>);
    Typer_AddCommand("qbody", &Typer_SetOnEvery<enemy_Rell, &enemy_Rell::body>);
    Typer_AddCommand("bgm1", &bgm1);
    Typer_AddCommand("borvak", &borvak);
}
