/*
 * Tests for leaving the room, restarts sounds and passes the heavy hit to the soul, all without
 * state of its own.
 */
#include "attacks/attack_util.h"

#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"

namespace attack {

bool outside_room(const engine::Instance& inst) {
    engine::Box b = inst.bbox();
    const engine::Runtime& r = engine::rt();
    // The comparisons are strict: a box whose right edge is exactly 0 still counts as inside.
    return b.right < 0 || b.left > r.room_width() || b.bottom < 0 || b.top > r.room_height();
}

void play_once(int sound, double pitch) {
    engine::audio::stop_sound(sound);
    int voice = engine::audio::play_sound(sound, 1, false);
    // Pitch belongs to the voice just started, so a negative voice is left alone.
    if (voice >= 0 && pitch != 1) engine::audio::set_pitch(voice, pitch);
}

void heavy_hit() {
    if (battle_soul* soul = Battle_GetSoulInstance())
        engine::rt().user_event(*soul, BATTLE_SOUL_EVENT_HEAVY_HIT);
}

}  // namespace attack
