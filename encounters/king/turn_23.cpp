/*
 * Runs for 1200 frames with the blue soul, firing a random slam and a polygon of bones together
 * every 50 frames. The event handler acts on both sides of the base class's handling: pose and
 * clean-up come before it, speech after it.
 */
#include "encounters/king/turn_23.h"

#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_23, 2123);

namespace {

using Row = TurnRow<turn_23>;

const TurnSetUp kSetUp{
    .time = 1200,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .soul = battle_soul_blue::type_number,
    .narration = TurnText{"{font 4}* Borvak要使出……{sleep 30}那一招了。",
                          "{font 0}* Borvak is going to use...{sleep 30}that."},
};

// One bubble at the skeleton's place: the king takes it first, then gives it back.
const TurnLine kTheEnd[] = {
    {kTurnSkeleton,
     {"{dia_scale 80 50 80 50 180}{voice 3}{font 6}下一回合，&一切都将结束。{pause}{clear}"
      "{dia_scale -60 50 240 50 0}{voice 4}{font 3}{qface 8}听我一句劝，&现在放弃吧。&趁你还能选择。{pause}{end}",
      "{dia_scale 80 50 80 50 180}{voice 3}{font 2}Next turn,&everything ends.{pause}{clear}"
      "{dia_scale -60 50 240 50 0}{voice 4}{font 5}{qface 8}take some advice,&pal. give up now,&while you still can.{pause}{end}"}},
};

// Both rows have the same period and start, so they fall on the same frame, with the slam first as
// the table lists it.
const Row kRows[] = {
    Row::every(50, 0, [](turn_23&) { turn_tools::random_slam(4); }),
    Row::every(50, 0, [](turn_23& turn) { turn_tools::polygon_near_middle(turn, 20); }),
};

}  // namespace

turn_23::turn_23() : battle_turn_kit(kSetUp, kRows) {}

void turn_23::on_user(int event) {
    // This event is tested twice because the pose is set before the base class prepares the turn,
    // while the speech has to follow it.
    if (event == BATTLE_TURN_EVENT_PREPARATION_START)
        engine::rt().with<enemy_Rell>([](enemy_Rell& rell) { rell.states = SKELETON_POSE_NORMAL; });
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::begin();
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        turn_tools::finish();
        turn_tools::end_gestures();
    }
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kTheEnd);
}
