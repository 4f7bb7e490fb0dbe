/*
 * Changes the fader, soul, king's music and bones on behalf of the scene tables. The helpers that
 * look up a live object do nothing when it is absent, so a scene can call them without checking
 * first.
 */
#include "encounters/king/finale_scenes.h"

#include "assets/asset_ids.h"
#include "attacks/bullet_bone.h"
#include "battle/battle.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "core/camera.h"
#include "encounters/king/enemy_borvak.h"
#include "engine/audio/audio.h"

namespace finale {

void fade(double from, double to, double frames, double delay) {
    if (fader* f = the_fader())
        Anim_Tween(*f, "alpha", ANIM_TWEEN_SINE, ANIM_EASE_OUT, from, to, frames, delay);
}

void fader_colour(double colour) {
    if (fader* f = the_fader()) f->color = colour;
}

void set_soul_drawn(int sprite, double angle) {
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        soul->sprite_index = sprite;
        soul->image_angle = angle;
    }
}

void fly_red_soul() {
    Battle_SetSoul(battle_soul_red::type_number());
    // Comes after the switch because it writes to whichever soul instance is current when called.
    set_soul_drawn(spr_battle_soul_blue, 90);
}

void play(int sound) {
    engine::audio::play_sound(sound, 0, false);
}

void music_gain(double gain, double ms) {
    if (enemy_Borvak* king = turn_tools::first<enemy_Borvak>())
        engine::audio::set_gain(static_cast<int>(king->bgm), gain, ms);
}

void colour(bullet_bone& b, double code) {
    // Type and tint are set together so that they cannot disagree.
    b._type = code;
    b.image_blend = Bone_TintForType(code);
}

}  // namespace finale
