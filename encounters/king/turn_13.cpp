/*
 * Sets up a turn whose course is left to setup_sequence_turn, adding only the box, its narration
 * and a two-page speech for the skeleton.
 */
#include "encounters/king/turn_13.h"

WYRD_REGISTER_OBJECT(turn_13, 2113);

namespace {

const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .narration = TurnText{"{font 4}* 真正的战斗开始了。", "{font 0}* The REAL battle begins."},
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 8}所以，你还是选择了继续。{pause}{clear}要么你就喜欢走最难的那条路，&要么……你是真的下定了决心。",
      "{qface 8}so you chose to keep going.{pause}{clear}either you like doing things&the hard way, or you're just&that determined."}},
};

}  // namespace

turn_13::turn_13() : setup_sequence_turn(kSetUp, 7) {}

void turn_13::on_user(int event) {
    // The base class handles the event first; the speech is started on top of its preparation.
    setup_sequence_turn::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kSpeech);
}
