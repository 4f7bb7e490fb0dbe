#include "encounters/king/turn_15.h"

#include "attacks/attack_math.h"
#include "attacks/bonewall.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/attack_util.h"
#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "encounters/king/king_late_turns.h"
#include "engine/runtime/random.h"

WYRD_REGISTER_OBJECT(turn_15, 2115);

namespace {

using Row = TurnRow<turn_15>;
using attack_math::along_x;
using attack_math::along_y;

engine::Random& dice() {
    return engine::rng();
}

// From off the top corners to a point on the left or right of the upper screen.
void big_bomb(turn_15&) {
    auto* bomb = attack::spawn<bullet_fire_bigbomb>(dice().choose({-100.0, 700.0}), -40, DEPTH_TOP);
    bomb->xtarget = dice().irandom(1) == 0 ? dice().random_range(40, 110) : dice().random_range(440, 600);
    bomb->ytarget = dice().random_range(40, 280);
}

void grow_box() {
    const battle_board* b = Battle_GetBoard();
    const auto id = static_cast<double>(b->id());
    Anim_Create(id, "up", ANIM_TWEEN_SINE, ANIM_EASE_OUT, b->up, 10, 5);
    Anim_Create(id, "left", ANIM_TWEEN_SINE, ANIM_EASE_OUT, b->left, 5, 5);
    Anim_Create(id, "right", ANIM_TWEEN_SINE, ANIM_EASE_OUT, b->right, 5, 5);
}

// `edge` arms of rising bones, evenly turned around the soul from a random start, their inner
// ends close to it.
void star(turn_15& turn) {
    turn.height += 5;
    turn.length += 8;
    grow_box();
    turn.inAngle = 360 / turn.edge;
    if (const battle_soul* soul = Battle_GetSoulInstance()) {
        turn.centerx = soul->x;
        turn.centery = soul->y;
    }
    double o = dice().random(180);
    for (int arm = 0; arm < turn.edge; ++arm) {
        const double outward = (turn.inAngle - 180) / 2 + o;
        BoneWall wall;
        wall.x = turn.centerx + along_x(turn.length, o - 90) + along_x(3 * turn.height, outward) +
                 along_x(5 * turn.boneNum, outward - 90);
        wall.y = turn.centery + along_y(turn.length, o - 90) + along_y(3 * turn.height, outward) +
                 along_y(5 * turn.boneNum, outward - 90);
        wall.count = turn.boneNum;
        wall.length = turn.height;
        wall.warn = 0;
        wall.rise = 50;
        wall.angle = (turn.inAngle + 180) / 2 + o;
        wall.stay = 0;
        wall.has_mute = true;
        wall.mute = BONEWALL_WARNING_NONE;
        cr_bonewall(wall);
        o += turn.inAngle;
    }
    turn.edge += 1;
}

const TurnSetUp kSetUp{
    .time = 770,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
};

const Row kRows[] = {
    Row::at(90, big_bomb),  Row::at(170, big_bomb), Row::at(265, big_bomb), Row::at(330, big_bomb),
    Row::at(385, big_bomb), Row::at(440, big_bomb), Row::at(485, big_bomb), Row::at(490, big_bomb),
    Row::at(550, big_bomb), Row::at(575, big_bomb), Row::at(595, big_bomb),
    Row::every(50, 20, star),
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
    if (event == BATTLE_TURN_EVENT_TURN_START) king_turn::begin();
    if (event == BATTLE_TURN_EVENT_TURN_END) king_turn::finish();
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kSpeech);
}
