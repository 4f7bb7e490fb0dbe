/*
 * Plays a talk, an escape and the start of a fight across two objects. The trigger queues the
 * lines; the robot checks on each step whether the trigger has fired and the dialog is empty, then
 * sets itself moving and fires its own user event 0. That event locks the human's controls and
 * sets two alarms, the second of which ends the scene.
 */
#include "world/char_vixtoron.h"

#include "assets/asset_ids.h"
#include "battle/battle_defs.h"
#include "battle/encounter.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(char_vixtoron, 2764);
WYRD_REGISTER_OBJECT(trigger_vxtneo, 2765);

namespace {

constexpr double kRunSpeed = 10, kRunFrames = 60, kFollowAfter = 120, kFollowSteps = 8;
constexpr int kStopAlarm = 0, kFollowAlarm = 1;

const char* const kTalk[] = {
    "{font 3}{voice 2}* 人类！&* 我要和你决斗……&* 用石头剪刀布！",
    "{font 0}{voice 2}* After we first met, I realised&  something ghastly.",
    "{font 0}{voice 2}* And that is why I'm going to...",
    "{font 0}{voice 2}*RUN!",
};

trigger_vxtneo* the_trigger() {
    return static_cast<trigger_vxtneo*>(engine::rt().nth(trigger_vxtneo::type_number(), 0));
}

char_player* the_player() {
    return static_cast<char_player*>(engine::rt().nth(char_player::type_number(), 0));
}

}  // namespace

void trigger_vxtneo::on_user(int event) {
    trigger::on_user(event);
    if (event != TRIGGER_EVENT_ENTER) return;
    for (const char* line : kTalk) Dialog_Add(line);
    Dialog_Start();
}

void char_vixtoron::on_create() {
    char_::on_create();
    set_look_sprites({spr_vixtoron, spr_vixtoron, spr_vixtoron, spr_vixtoron});
    res_idle.speed = {0.1, 0.1, 0.1, 0.1};  // it bobs on the spot
}

void char_vixtoron::on_step() {
    char_::on_step();
    const trigger_vxtneo* t = the_trigger();
    // An empty dialog would also hold before the talk, so the trigger must have fired as well.
    // `running` keeps the escape from starting again on later steps.
    if (running == 0 && Dialog_IsEmpty() && t && t->_triggered == 1) {
        // The same angle as DIR::DOWN, 270.
        set_direction(-90);
        set_speed(kRunSpeed);
        engine::rt().user_event(*this, 0);
    }
}

void char_vixtoron::on_user(int event) {
    if (event != 0) {
        char_::on_user(event);
        return;
    }
    running = 1;
    if (char_player* p = the_player()) p->moveable = 0;
    // At speed 10 for 60 frames it covers 600, then stands still for another 60 before the follow
    // alarm.
    alarm[kStopAlarm] = kRunFrames;
    alarm[kFollowAlarm] = kFollowAfter;
}

void char_vixtoron::on_alarm(int n) {
    if (n == kStopAlarm) set_speed(0);
    if (n != kFollowAlarm) return;
    if (char_player* p = the_player()) {
        p->move[DIR_Index(DIR::DOWN)] = kFollowSteps;
        p->moveable = 1;
    }
    Encounter_Start(ENCOUNTER_CORE);
}
