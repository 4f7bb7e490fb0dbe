/*
 * Applies a room's border, music and camera scale from one-frame alarms, leaving alone a border or
 * track that is already in place.
 */
#include "world/hint.h"

#include "core/bgm.h"
#include "core/camera.h"
#include "engine/audio/audio.h"

WYRD_REGISTER_OBJECT(hint_landmark, 1310);
WYRD_REGISTER_OBJECT(hint_border, 1311);
WYRD_REGISTER_OBJECT(hint_bgm, 1312);
WYRD_REGISTER_OBJECT(hint_half_size, 1313);

void hint_border::on_alarm(int) {
    if (Border_GetSprite() != sprite) Border_SetSprite(sprite);
}

void hint_bgm::on_alarm(int) {
    if (!engine::audio::sound_exists(static_cast<int>(bgm))) return;
    // Music already playing in the slot goes on without a restart.
    if (BGM_IsPlaying(bgm_slot) && BGM_GetAudio(bgm_slot) == bgm) return;
    BGM_Play(bgm_slot, bgm);
    // Reached only for newly started music: a track that was already playing keeps its pitch.
    BGM_SetPitch(bgm_slot, pitch);
}

void hint_half_size::on_alarm(int) {
    if (camera* c = the_camera()) c->scale_x = c->scale_y = 2;
}
