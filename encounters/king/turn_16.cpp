/*
 * A small box and a set-up count go to the base class, which runs the sequence; this class adds
 * only the speech.
 */
#include "encounters/king/turn_16.h"

WYRD_REGISTER_OBJECT(turn_16, 2116);

namespace {

// The narration of turn 14 stays.
const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 2}老话说得好，{qface 3}&一力降十会。",
      "{qface 2}as the old saying goes...{qface 3}&brute force beats any skill."}},
};

}  // namespace

// Set-ups are counted from zero, so 9 gives ten.
turn_16::turn_16() : setup_sequence_turn(kSetUp, 9) {}

void turn_16::on_user(int event) {
    setup_sequence_turn::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kSpeech);
}
