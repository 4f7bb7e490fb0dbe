/*
 * Three rows drive the turn: a steady stream of bones on both sides, and a warning and a fire
 * column that share a period of 110 steps. The rows keep no state between steps, so the link
 * between warning and fire lies only in their numbers.
 */
#include "encounters/king/turn_17.h"

#include "assets/asset_ids.h"
#include "attacks/attack_util.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_fire.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"

WYRD_REGISTER_OBJECT(turn_17, 2117);

namespace {

using turn_tools::uniform;
using Row = TurnRow<turn_17>;

constexpr int kFlames = 25;

void passing_bone(double x, double y, double angle, double direction) {
    auto* bone = attack::spawn<bullet_bone>(x, y, DEPTH_TOP);
    bone->image_angle = angle;
    bone->len = bone->image_yscale = 30;
    bone->show = 1;
    bone->set_direction(direction);
    bone->set_speed(3);
}

// One down the left part of the box, one up the right.
void passing_bones(turn_17&) {
    // The two starts mirror each other through the screen's centre (320, 240). At speed 3 and a
    // pair every 30 steps, bones on one side follow 90 px apart.
    passing_bone(200, 20, -90, 270);
    passing_bone(440, 460, 90, 90);
}

void warning(turn_17&) {
    auto* warn = engine::rt().create_at_depth<btbg_waring>(320, 320, DEPTH_TOP);
    // These 60 steps match the gap between the two rows below, 15 and 75, so change all three
    // together.
    warn->alarm[0] = 60;
}

void fire_column(turn_17&) {
    attack::play_once(snd_break_1);
    for (int i = 0; i < kFlames; ++i) {
        // Flames start from y 460 down to 700, so at speed 5 the last trails the first by 48
        // steps.
        auto* flame =
            attack::spawn<bullet_fire_0>(320 + uniform(-20, 20), 460 + 10 * i, DEPTH_BULLET);
        flame->set_direction(90 + uniform(-3, 3));
        flame->set_speed(5);
    }
}

const TurnSetUp kSetUp{
    .time = 600,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
};

const Row kRows[] = {
    Row::every(30, 0, passing_bones),
    Row::every(110, 15, warning),
    Row::every(110, 75, fire_column),
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 8}就算你带着决心一次次重来，&也是没有用的。",
      "{qface 8}restarting again and again&with all that determination&won't do you any good."}},
};

}  // namespace

turn_17::turn_17() : battle_turn_kit(kSetUp, kRows) {}

void turn_17::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::begin();
    if (event == BATTLE_TURN_EVENT_TURN_END) turn_tools::finish();
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kSpeech);
}
