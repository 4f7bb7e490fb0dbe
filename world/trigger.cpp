/*
 * Turns a character standing in a zone into enter and leave events, which the derived triggers
 * answer with a warp, a dialog, the ending, a battle or the shop. The base on_user sets the
 * _triggered latch, so every override calls it first; a zone then fires once, unless its leave
 * branch clears the latch. Warps and the way to the ending take time: on_user starts the fade and
 * sets alarm 0, and on_alarm changes the room.
 */
#include "world/trigger.h"

#include <string>

#include "assets/asset_ids.h"
#include "battle/encounter.h"
#include "core/bgm.h"
#include "core/camera.h"
#include "core/console.h"
#include "core/flag.h"
#include "engine/audio/audio.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"
#include "world/char.h"

WYRD_REGISTER_OBJECT(trigger, 1320);
WYRD_REGISTER_OBJECT(trigger_warp, 1321);
WYRD_REGISTER_OBJECT(trigger_dialog, 1322);
WYRD_REGISTER_OBJECT(trigger_get, 1323);
WYRD_REGISTER_OBJECT(trigger_battle, 1324);
WYRD_REGISTER_OBJECT(trigger_battlec, 1325);

namespace {

constexpr double kDepthLeaveFader = -1;
constexpr int kLeaveFrames = 320;
constexpr int kLeaveQuestions = 6;

char_player* the_player() {
    return static_cast<char_player*>(engine::rt().nth(char_player::type_number(), 0));
}

// Returns false with a console message when the name is not registered, and the player stays in
// the present room.
bool go_to_room_named(const char* name) {
    const engine::RoomDef* room = engine::RoomRegistry::get().find(name);
    if (!room) {
        Console_OutputLine(std::string("There is no room ") + name + "!");
        return false;
    }
    return engine::rt().goto_room(room->number);
}

}  // namespace

// ---- trigger

bool trigger::character_inside() const {
    bool inside = false;
    engine::rt().with<char_>([&](char_& c) {
        // Once one character is found inside, the rest are skipped; otherwise a later one standing
        // outside would overwrite the result. A user_char of -1 accepts any character.
        if (inside || (user_char != -1 && c.char_id != user_char)) return;
        inside = engine::instances_overlap(c, *this);
    });
    return inside;
}

// Enter needs the latch open, and leave needs an enter before it. Standing still inside sends
// nothing more, and after a leave _collided_previous is 0, so leave is not repeated either.
void trigger::on_step() {
    bool inside = character_inside();
    if (_triggered == 0 && inside) {
        engine::rt().user_event(*this, TRIGGER_EVENT_ENTER);
        _collided_previous = 1;
    } else if (_triggered == 1 && _collided_previous == 1 && !inside) {
        engine::rt().user_event(*this, TRIGGER_EVENT_LEAVE);
        _collided_previous = 0;
    }
}

void trigger::on_user(int event) {
    if (event == TRIGGER_EVENT_ENTER) _triggered = 1;
}

// ---- trigger_warp

void trigger_warp::on_user(int event) {
    trigger::on_user(event);
    if (event != TRIGGER_EVENT_ENTER) return;
    double room = target_room;
    // Refuses fractions such as 2.5 as well as unknown numbers. The latch is already set by now,
    // so the message is printed once and not on every step.
    if (room != static_cast<int>(room) || !engine::rt().room_exists(static_cast<int>(room))) {
        Console_OutputLine("Attempt to warp to non-existing room " + engine::format_number(room) +
                           "!");
        return;
    }
    if (fader* f = the_fader()) f->color = fade_in_color;
    Fader_Fade(FADER_ALPHA_CURRENT, 1, fade_in_time);
    if (char_player* player = the_player()) player->_moveable_warp = 0;
    if (bgm_fade == 1) BGM_SetVolume(BGM_SLOT_ROOM, 0, bgm_fade_time);
    // One frame more than the fade and the wait together: a fade of 20 and a wait of 5 give 26, so
    // the room changes after the fade has had its full time.
    alarm[0] = fade_in_time + warp_wait + 1;
}

void trigger_warp::on_alarm(int) {
    // Landmark and direction travel in temporary flags and are set before the room change. A
    // player_dir of -1 keeps the way the player faces now, which has to be read while this player
    // still exists.
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_LANDMARK, target_landmark);
    if (char_player* player = the_player())
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_DIR, player_dir == -1 ? player->dir : player_dir);
    if (bgm_fade == 1) BGM_Stop(BGM_SLOT_ROOM);
    engine::rt().goto_room(static_cast<int>(target_room));
    if (fader* f = the_fader()) f->color = fade_out_color;
    Fader_Fade(FADER_ALPHA_CURRENT, 0, fade_out_time);
}

// ---- trigger_dialog

void trigger_dialog::on_create() {
    _meet_stage = Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, 0).number();
}

void trigger_dialog::on_user(int event) {
    trigger::on_user(event);
    // _meet_stage was read at creation and is not updated here. The latch stops a repeat during
    // this visit, and the saved flag stops it on later ones.
    if (event != TRIGGER_EVENT_ENTER || _meet_stage > 0) return;
    Dialog_Add(dialog);
    Dialog_Start();
    Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, 1);
    Flag_Save(FLAG_TYPE_DYNAMIC);
}

// ---- trigger_get

void trigger_get::on_user(int event) {
    trigger::on_user(event);
    if (event != TRIGGER_EVENT_ENTER) return;
    engine::audio::play_sound(snd_leave, 0, false);
    if (char_player* player = the_player()) player->moveable = 0;
    Dialog_Add("{speed 10}*Wait...what are you doing...?");
    for (int i = 0; i < kLeaveQuestions; ++i) Dialog_Add("{speed 10}*??????");
    Dialog_Start();
    engine::rt().create_at_depth<fader_leave>(0, 0, kDepthLeaveFader);
    engine::rt().with<fader>([](fader& f) { f.color = 0xFFFFFF; });
    // The count starts on entry and does not wait for the seven queued messages, so the room
    // changes after 320 frames even if they are still being read.
    alarm[0] = kLeaveFrames;
}

void trigger_get::on_alarm(int) {
    // The white-out is the way out of the room, not part of the ending: it would go on
    // growing over the ending screen, so it ends here and the fader is black again.
    engine::rt().with<fader_leave>([](fader_leave& f) { engine::rt().destroy(&f); });
    engine::rt().with<fader>([](fader& f) { f.color = 0; });
    go_to_room_named("room_theend");
}

// ---- trigger_battle and the shop's way in

void trigger_battle::on_user(int event) {
    trigger::on_user(event);
    if (event == TRIGGER_EVENT_ENTER) Encounter_Start(battle_id);
    // Opens the latch again, so walking out and back in starts the battle anew.
    if (event == TRIGGER_EVENT_LEAVE) _triggered = 0;
}

void trigger_battlec::on_user(int event) {
    trigger::on_user(event);
    // The change is immediate, with no fade or alarm, unlike a warp.
    if (event == TRIGGER_EVENT_ENTER) go_to_room_named("room_shop");
    if (event == TRIGGER_EVENT_LEAVE) _triggered = 0;
}
