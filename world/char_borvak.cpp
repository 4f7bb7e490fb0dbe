/*
 * Stages the scene in the king's hall as a chain of three alarms, all set when he is created: the
 * human walks up, the camera pans, the king speaks. The meeting stage, read once from the dynamic
 * flags, picks both the schedule and the speech, so the two agree for the whole scene. The first
 * alarm also takes the controls from the human and frees the camera, which has to come before the
 * pan. Nothing here gives the controls back, since the speech hands over to the fight.
 */
#include "world/char_borvak.h"

#include "assets/asset_ids.h"
#include "core/anim.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "encounters/king/king_defs.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(char_borvak, 1350);

namespace {

constexpr int kUp = 1;  // DIR_Index(DIR::UP)
constexpr double kPlayerWalkFrames = 50;
constexpr double kCameraPan = 100;

// When each step of the walk-in comes, in frames after the room starts.
struct WalkIn {
    double walk, pan, speech, pan_frames;
};
// A pan must be over by the time its speech starts: 80 + 100 = 180 against 200 here, 60 + 40 = 100
// against 100 in the later meeting. Lengthening a pan means moving its speech too.
constexpr WalkIn kFirstMeeting{5, 80, 200, 100};
constexpr WalkIn kLaterMeeting{5, 60, 100, 40};

bool english() {
    return global().language == LANGUAGE_ENGLISH;
}

// The first meeting: three silent beats, each longer than the king's words after it, and the
// last sentence cut off by the fight.
const char* first_speech() {
    return english()
               ? "{font 0}{speed 3}{face 0}{voice -1}* {sleep 200}{voice 3}Have we once again&  failed "
                 "to sit down&  together over tea?{pause}{clear}{voice -1}* {sleep 140}{voice 3}If "
                 "so...&  I am sorry.{pause}{clear}{voice -1}* {sleep 60}{voice 3}Then let us{script `"
                 "Encounter_Start` 2}"
               : "{font 4}{speed 5}{face 0}{voice -1}* {sleep 200}{voice 3}我们是不是又一次&  "
                 "没能坐下来&  一起喝杯茶？{pause}{clear}{voice -1}* {sleep 140}{voice 3}如果是的话……&  "
                 "我很抱歉。{pause}{clear}{voice -1}* {sleep 60}{voice 3}那么就让我们{script `"
                 "Encounter_Start` 2}";
}

const char* later_speech() {
    return english()
               ? "{font 0}{speed 3}{face 0}{voice 3}* Let us get straight&  to the point.{sleep "
                 "20}{script `Encounter_Start` 2}"
               : "{font 4}{speed 5}{face 0}{voice 3}* 我们直接进入正题吧。{sleep 20}{script `"
                 "Encounter_Start` 2}";
}

char_player* player() {
    return static_cast<char_player*>(engine::rt().nth(char_player::type_number(), 0));
}

}  // namespace

bool char_borvak::first_meeting() const {
    return stat == MEET_STAGE_FIRST;
}

void char_borvak::on_create() {
    // The base class gives all looks the object's own sprite, so one must be set before it runs,
    // and the sprites per direction can only go in after it.
    if (sprite_index < 0) sprite_index = spr_borvak_walk;
    char_::on_create();
    set_look_sprites({spr_borvak_walk, spr_borvak_walk_up, spr_borvak_walk, spr_borvak_walk});
    stat = Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, MEET_STAGE_FIRST).number();
    move[kUp] = 1;  // one step up, so that he faces up the hall
    dir = DIR::UP;
    // Below the first stage no alarm is set, so there is no walk, pan or speech. Any stage above
    // the first gets the later schedule.
    if (stat < MEET_STAGE_FIRST) return;
    const WalkIn& w = first_meeting() ? kFirstMeeting : kLaterMeeting;
    alarm[0] = w.walk;
    alarm[1] = w.pan;
    alarm[2] = w.speech;
}

void char_borvak::on_alarm(int n) {
    if (n == 0) walk_player_up();
    if (n == 1) pan_camera_up();
    if (n == 2) speak();
}

void char_borvak::walk_player_up() {
    if (char_player* p = player()) {
        p->move[kUp] = kPlayerWalkFrames;
        p->moveable = 0;
    }
    if (camera* c = the_camera()) c->target = engine::kNoInstance;
    engine::audio::stop_sound(snd_kaqi);
}

void char_borvak::pan_camera_up() {
    camera* c = the_camera();
    if (!c) return;
    const double frames = (first_meeting() ? kFirstMeeting : kLaterMeeting).pan_frames;
    // The last three values are start, change and length, so the view ends 100 above where it
    // stood.
    Anim_Create(*c, "y", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, c->y, -kCameraPan, frames);
}

void char_borvak::speak() {
    Dialog_Add(first_meeting() ? first_speech() : later_speech());
    Dialog_Start();
}
