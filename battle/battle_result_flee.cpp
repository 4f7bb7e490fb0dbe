/*
 * Takes over at the soul's position and runs left; leaving the room starts the fades and an alarm,
 * which then clears the text.
 */
#include "battle/battle_result_flee.h"

#include "battle/battle.h"
#include "battle/battle_soul.h"
#include "battle/battle_util.h"
#include "core/bgm.h"
#include "core/camera.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"

WYRD_REGISTER_OBJECT(battle_result_flee, 1262);

namespace {

constexpr double kRunSpeed = 1.5;
constexpr double kAnimation = 0.5;
constexpr double kFadeFrames = 18;
// Two frames longer than the fades, so they finish before the music is stopped.
constexpr double kEndAfter = 20;
constexpr int kAlarmEnd = 0;

}  // namespace

void battle_result_flee::on_create() {
    depth = DEPTH_SOUL;
    sprite_index = engine::sprite_number("spr_battle_soul_flee");
    image_speed = kAnimation;
    if (battle_soul* soul = Battle_GetSoulInstance()) x = soul->x, y = soul->y;
    // Has to come before the flee sound, or it would cut that off too.
    engine::audio::stop_all();
    battle_util::play_sound("snd_flee");
}

void battle_result_flee::on_step() {
    x -= kRunSpeed;
}

void battle_result_flee::on_outside_room() {
    // A repeated event would otherwise re-arm the alarm and restart the fades.
    if (_ended == 1) return;
    _ended = 1;
    alarm[kAlarmEnd] = kEndAfter;
    Fader_Fade(FADER_ALPHA_CURRENT, 1, kFadeFrames);
    BGM_SetVolume(BGM_SLOT_BATTLE, 0, kFadeFrames);
}

// With the flight text gone the result state ends the battle.
void battle_result_flee::on_alarm(int n) {
    if (n != kAlarmEnd) return;
    Battle_SetDialog("");
    BGM_Stop(BGM_SLOT_BATTLE);
}
