/*
 * Two attacks run side by side from one table of steps: bone stars come every 50 steps, while
 * bombs start at eleven set steps. The stars share the turn's fields, so each one builds on the
 * last. The taunt is spoken in the preparation event.
 */
#include "encounters/king/turn_15.h"

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bonewall.h"
#include "attacks/bullet_fire_bomb.h"
#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"

WYRD_REGISTER_OBJECT(turn_15, 2115);

namespace {

using turn_tools::choose;
using turn_tools::uniform;
using Row = TurnRow<turn_15>;

// From off the top corners to a point on the left or right of the upper screen.
void big_bomb(turn_15&) {
    auto* bomb = attack::spawn<bullet_fire_bigbomb>(choose({-100.0, 700.0}), -40, DEPTH_TOP);
    // The start and target sides are drawn separately, so a bomb from x 700 may cross to the left.
    // No target lies between x 110 and 440.
    bomb->xtarget = engine::rng().irandom(1) == 0 ? uniform(40, 110) : uniform(440, 600);
    bomb->ytarget = uniform(40, 280);
}

// `edge` arms of rising bones, evenly turned around the soul from a random start, their inner
// ends close to it.
void star(turn_15& turn) {
    // The sizes are raised before the throw and the arm count after it: the first star has height
    // 35, length 8 and 3 arms, the second 40, 16 and 4.
    turn.height += 5;
    turn.length += 8;
    turn_tools::grow_box(10, 5, 5);
    // With no soul, the centre stays where the last star left it.
    if (const battle_soul* soul = Battle_GetSoulInstance()) {
        turn.centerx = soul->x;
        turn.centery = soul->y;
    }
    turn_tools::throw_polygon(turn, 0, 50, 0, BONEWALL_WARNING_NONE);
    turn.edge += 1;
}

const TurnSetUp kSetUp{
    .time = 770,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
};

// The bombs at 485 and 490 come almost together; after 595 only stars follow.
const Row kRows[] = {
    Row::at(90, big_bomb),  Row::at(170, big_bomb), Row::at(265, big_bomb),
    Row::at(330, big_bomb), Row::at(385, big_bomb), Row::at(440, big_bomb),
    Row::at(485, big_bomb), Row::at(490, big_bomb), Row::at(550, big_bomb),
    Row::at(575, big_bomb), Row::at(595, big_bomb), Row::every(50, 20, star),
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 2}第一种办法，{qface 5}就是{color_text `red`}特殊攻击{color_text `black`}。{pause}{clear}{qface 6}"
      "听起来很耳熟吧？&可惜它失败了。{pause}{clear}那么，第二种办法呢？",
      "{qface 6}the first way is a&{color_text `red`}special attack{color_text `black`}.{pause}{clear}sounds familiar?"
      "&well, that one failed.{pause}{clear}so what's the second way?"}},
};

}  // namespace

turn_15::turn_15() : battle_turn_kit(kSetUp, kRows) {}

void turn_15::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::begin();
    if (event == BATTLE_TURN_EVENT_TURN_END) turn_tools::finish();
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kSpeech);
}
