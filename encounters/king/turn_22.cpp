/*
 * Repeats two attacks for 790 frames, a bomb that lands beside the box and a star of bones around
 * the soul, the star coming 20 frames after the bomb. The star works on the turn's own fields, so
 * what one throw leaves in them is where the next one starts. The event handler wraps the base
 * class's handling with the skeleton's sweat, the speech and the return of the red soul.
 */
#include "encounters/king/turn_22.h"

#include "attacks/attack_util.h"
#include "attacks/bullet_fire_bomb.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_red.h"
#include "core/anim.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_22, 2122);

namespace {

using Row = TurnRow<turn_22>;
using turn_tools::choose;
using turn_tools::uniform;

constexpr double kTopDepth = -1000;

const TurnSetUp kSetUp{
    .time = 790,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .narration =
        TurnText{"{font 4}* Borvak正在准备着什么。", "{font 0}* Borvak is preparing something."},
};

// One bubble at the skeleton's place: the king speaks first, the skeleton after him.
const TurnLine kPushedThisFar[] = {
    {kTurnSkeleton,
     {"{dia_scale 140 80 20 20 180}{voice 3}{font 6}{kface 9}够了。&我们来了结这一切。{pause}{clear}"
      "{dia_scale -60 50 240 50 0}{voice 4}{font 3}{qface 8}换谁站在你面前，&都会被逼到&这一步的。{pause}{end}",
      "{dia_scale 140 80 20 20 180}{voice 3}{font 2}{kface 9}Enough.&We will end this.{pause}{clear}"
      "{dia_scale -60 50 240 50 0}{voice 4}{font 5}{qface 8}anyone standing in&front of you would&get pushed this far.{pause}{end}"}},
};

// A big bomb from a top corner to a point beside the box.
void bomb(turn_22&) {
    auto* bomb = attack::spawn<bullet_fire_bigbomb2>(choose({-100, 700}), -40, kTopDepth);
    bomb->xtarget = choose({0, 1}) == 0 ? uniform(40, 110) : uniform(440, 600);
    bomb->ytarget = uniform(40, 280);
}

// Longer arms each time, about the soul, rising slowly and falling at once; two more arms next.
void star(turn_22& turn) {
    // Both grow before the throw. From the starting height of 30 and length of 0, the first star
    // gets 36 and 4, the second 42 and 8.
    turn.height += 6;
    turn.length += 4;
    turn_tools::grow_box(20, 10, 50);
    // With no soul the star keeps the last known centre, which on_create set first.
    if (const battle_soul* soul = Battle_GetSoulInstance()) {
        turn.centerx = soul->x;
        turn.centery = soul->y;
    }
    turn_tools::throw_polygon(turn, 0, 90, 0, BONEWALL_WARNING_NONE);
    // Raised after the throw, so the first star still has the starting 3 and the next ones get 5,
    // then 7.
    turn.edge += 2;
}

const Row kRows[] = {
    Row::every(100, 0, bomb),
    Row::every(100, 20, star),
};

}  // namespace

turn_22::turn_22() : battle_turn_kit(kSetUp, kRows) {}

void turn_22::on_create() {
    battle_turn_kit::on_create();
    if (const battle_soul* soul = Battle_GetSoulInstance()) {
        centerx = soul->x;
        centery = soul->y;
    }
}

void turn_22::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) {
        turn_tools::begin();
        engine::rt().with<enemy_Rell>([](enemy_Rell& rell) { rell.sweat = 2; });
    }
    // The soul is changed before the base class handles the end of the turn.
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kPushedThisFar);
}
