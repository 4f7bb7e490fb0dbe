/*
 * Two rows with the same period make up the turn: a slam against a random side and a polygon of
 * bones thrown in the same step. The polygon's shape comes from the turn's fields, and the soul is
 * blue from the set-up on.
 */
#include "encounters/king/turn_20.h"

#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "encounters/turn_tools.h"

WYRD_REGISTER_OBJECT(turn_20, 2120);

namespace {

using Row = TurnRow<turn_20>;

const TurnSetUp kSetUp{
    .time = 800,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .soul = battle_soul_blue::type_number,
    .narration = TurnText{"{font 4}* 他是不是……{sleep 30}在对我们&  手下留情？",
                          "{font 0}* Is he...{sleep 30}going easy&  on us?"},
};

// Too tired to talk, he lets the bubble run on and close by itself.
const TurnLine kTired[] = {
    {kTurnSkeleton,
     {"{qface 7}呼……我有点累了。{sleep 15}{clear}{qface 8}废话就省了吧。{sleep 15}{end}",
      "{qface 7}huff... i'm kinda&beat.{sleep 15}{clear}{qface 8}let's skip the&chit-chat.{sleep 15}{end}"}},
};

// Both start at step 0, slam first, and repeat at 70, 140 and on to 770, twelve times in the 800
// steps.
const Row kRows[] = {
    Row::every(70, 0, [](turn_20&) { turn_tools::random_slam(4); }),
    Row::every(70, 0, [](turn_20& turn) { turn_tools::polygon_near_middle(turn, 40); }),
};

}  // namespace

turn_20::turn_20() : battle_turn_kit(kSetUp, kRows) {}

void turn_20::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::begin();
    // The gestures are ended here as well, before the kit handles the event.
    if (event == BATTLE_TURN_EVENT_TURN_END) {
        turn_tools::finish();
        turn_tools::end_gestures();
    }
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kTired);
}
