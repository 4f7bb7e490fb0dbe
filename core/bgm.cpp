/*
 * Keeps a fixed set of music slots and turns calls on a slot into calls on the audio engine's
 * voice for it. BGM_Play fills a slot; the other controls first check through playing() that its
 * voice still sounds, and return false if not. BGM_Step has to run regularly, since it alone
 * carries out the custom loop points.
 */
#include "core/bgm.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

namespace {

// The -1 values mean unset. A voice number stays here after its sound has ended, so the engine is
// asked each time whether it still plays.
struct Slot {
    double id = -1, audio = -1, loop_start = -1, loop_end = -1;
};
std::array<Slot, BGM_SLOT_COUNT> g_slots;

Slot* slot_of(double slot) {
    return BGM_IsSlotValid(slot) ? &g_slots[static_cast<size_t>(slot)] : nullptr;
}
int voice(const Slot& s) {
    return static_cast<int>(s.id);
}
bool playing(const Slot& s) {
    return s.id >= 0 && engine::audio::is_playing(voice(s));
}

}  // namespace

bool BGM_Init() {
    // This only forgets the voices and does not stop them; a sound still playing can no longer be
    // reached through its slot.
    g_slots.fill(Slot{});
    return true;
}

bool BGM_IsSlotValid(double slot) {
    // The range is tested before the cast, which has no defined result for a double too large for
    // int. A slot of 2.5 fails because it differs from 2.
    return slot >= 0 && slot < BGM_SLOT_COUNT && slot == static_cast<int>(slot);
}

double BGM_GetID(double slot) {
    return BGM_IsSlotValid(slot) ? slot_of(slot)->id : -1;
}
double BGM_GetAudio(double slot) {
    // After a stop this still names the last music played in the slot.
    return BGM_IsSlotValid(slot) ? slot_of(slot)->audio : -1;
}

bool BGM_IsPlaying(double slot) {
    Slot* s = slot_of(slot);
    return s && playing(*s);
}

bool BGM_IsPaused(double slot) {
    Slot* s = slot_of(slot);
    // This relies on the engine still reporting a paused voice as playing.
    return s && playing(*s) && engine::audio::is_paused(voice(*s));
}

bool BGM_Play(double slot, double audio, bool loop, double loop_start, double loop_end) {
    Slot* s = slot_of(slot);
    // The sound is checked before the old voice is stopped, so a bad music number leaves the
    // current music running.
    if (!s || !engine::audio::sound_exists(static_cast<int>(audio))) return false;
    if (playing(*s)) engine::audio::stop_sound(voice(*s));
    s->audio = audio;
    s->id = engine::audio::play_sound(static_cast<int>(audio), 1, loop);
    s->loop_start = loop_start;
    s->loop_end = loop_end;
    return true;
}

bool BGM_Pause(double slot) {
    Slot* s = slot_of(slot);
    if (!s || !playing(*s) || engine::audio::is_paused(voice(*s))) return false;
    engine::audio::pause_sound(voice(*s));
    return true;
}

bool BGM_Resume(double slot) {
    Slot* s = slot_of(slot);
    if (!s || !playing(*s) || !engine::audio::is_paused(voice(*s))) return false;
    engine::audio::resume_sound(voice(*s));
    return true;
}

// Frames become milliseconds at the nominal frame rate: a measured rate can be 0 on the
// first frame, and the fade should last what the caller wrote in frames.
bool BGM_SetVolume(double slot, double volume, double time) {
    Slot* s = slot_of(slot);
    if (!s || volume < 0 || !playing(*s)) return false;
    // For example, 30 frames at a room speed of 60 make 500 ms; a time of 0 or less changes the
    // volume at once.
    double ms = time > 0 ? time * 1000 / engine::rt().room_speed() : 0;
    engine::audio::set_gain(voice(*s), volume, ms);
    return true;
}

bool BGM_SetPitch(double slot, double pitch) {
    Slot* s = slot_of(slot);
    if (!s || !playing(*s)) return false;
    engine::audio::set_pitch(voice(*s), pitch);
    return true;
}

bool BGM_Stop(double slot) {
    Slot* s = slot_of(slot);
    if (!s || !playing(*s)) return false;
    engine::audio::stop_sound(voice(*s));
    return true;
}

// Past the loop end the position goes back by the loop's length, carrying the overshoot.
bool BGM_Step() {
    for (Slot& s : g_slots) {
        // Custom looping needs both points; a negative one leaves the voice alone.
        if (!playing(s) || s.loop_start < 0 || s.loop_end < 0) continue;
        double pos = engine::audio::get_track_position(voice(s));
        // With a loop from 10 to 70, a position of 70.02 goes back to 10.02. Returning to 10
        // exactly would drop the 0.02 already played and let the beat slip on each pass.
        if (pos >= s.loop_end)
            engine::audio::set_track_position(voice(s), s.loop_start + (pos - s.loop_end));
    }
    return true;
}

// ---- by name ----
WYRD_EXPORT(BGM_Init);
WYRD_EXPORT(BGM_IsSlotValid, -1);
WYRD_EXPORT(BGM_GetID, -1);
WYRD_EXPORT(BGM_GetAudio, -1);
WYRD_EXPORT(BGM_IsPlaying, -1);
WYRD_EXPORT(BGM_IsPaused, -1);
WYRD_EXPORT(BGM_Play, -1, -1, 1, -1, -1);
WYRD_EXPORT(BGM_Pause, -1);
WYRD_EXPORT(BGM_Resume, -1);
WYRD_EXPORT(BGM_SetVolume, -1, -1);
WYRD_EXPORT(BGM_SetPitch, -1, 1);
WYRD_EXPORT(BGM_Stop, -1);
WYRD_EXPORT(BGM_Step);
