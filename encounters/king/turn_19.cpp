/*
 * Twelve set-ups are run by the base class, which gets the box, the narration and the last index
 * from here. This class adds the skeleton's sweat as the turn starts and a speech shared by
 * skeleton and king during the preparation.
 */
#include "encounters/king/turn_19.h"

#include "encounters/king/enemy_rell.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_19, 2119);

namespace {

// The length is given as a number of set-ups, not in steps, hence the time of -1.
const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .narration = TurnText{"{font 4}* Rell看起来真的累了。", "{font 0}* rell looks really tired."},
};

// The first page runs straight on into the second; the king's page is only an ellipsis, slowly.
const TurnLine kMercy[] = {
    {kTurnSkeleton,
     {"{qface 8}逃过一劫，&感觉不错吧？{sleep 20}{clear}"
      "{qface 6}陛下……{pause}{clear}"
      "{dia_scale 140 80 20 20 180}{voice 3}{speed 4}{font 6}…………{pause}{clear}"
      "{dia_scale -60 50 240 50 0}{voice 4}{speed 3}{font 3}{qface 6}您为什么&还要对这个人类&手下留情？{pause}{end}",
      "{qface 8}feeling pretty good&after getting out&of that, huh?{sleep 20}{clear}"
      "{qface 6}your majesty...{pause}{clear}"
      "{dia_scale 140 80 20 20 180}{voice 3}{speed 4}{font 2}......{pause}{clear}"
      "{dia_scale -60 50 240 50 0}{voice 4}{speed 2}{font 5}{qface 6}why are you still&showing this human&mercy?{pause}{end}"}},
};

constexpr double kLastSetUp = 11;  // twelve set-ups in all

}  // namespace

turn_19::turn_19() : setup_sequence_turn(kSetUp, kLastSetUp) {}

// The base handles each event first. With no skeleton present, the sweat step simply does nothing.
void turn_19::on_user(int event) {
    setup_sequence_turn::on_user(event);
    if (event == BATTLE_TURN_EVENT_TURN_START)
        engine::rt().with<enemy_Rell>([](enemy_Rell& rell) { rell.sweat = 1; });
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kMercy);
}
