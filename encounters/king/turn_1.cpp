#include "encounters/king/turn_1.h"

#include "attacks/attack_util.h"
#include "attacks/bullet_fire_bomb.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_1, 2101);

namespace {

using Row = TurnRow<turn_1>;

constexpr double kFireSpeed = 2;

const TurnSetUp kSetUp{
    .time = 600,
    .box = {.up = 100, .down = 64, .left = 240, .right = 240},
    .soul = battle_soul_blue::type_number,
    .narration =
        TurnText{"{font 4}* 继续攻击，{sleep 20}尽管看起来&  根本打不中他。",
                 "{font 0}* Keep attacking,{sleep 20}Though it&  looks no chance of hitting him."},
};

// A fire emitter on a corner of the box, sliding along its edge toward the other side.
void emitter(double x, double y, double direction) {
    auto* fire = attack::spawn<bullet_fire_mother>(x, y, DEPTH_TOP);
    fire->set_direction(direction);
    fire->set_speed(kFireSpeed);
}

void from_lower_left(turn_1&) {
    const battle_board& b = *Battle_GetBoard();
    emitter(b.x - b.left, b.y + b.down, 0);
}
void from_upper_right(turn_1&) {
    const battle_board& b = *Battle_GetBoard();
    emitter(b.x + b.right, b.y - b.up, 180);
}

// The soul's up turns over, and it falls the other way.
void flip_gravity(turn_1&) {
    auto* soul = dynamic_cast<battle_soul_blue*>(Battle_GetSoulInstance());
    if (!soul) return;
    soul->dir += 180;
    engine::rt().user_event(*soul, BATTLE_SOUL_EVENT_GRAVITY_RESET);
    battle_util::play_sound("snd_change");
}

const Row kRows[] = {
    Row::every(150, 0, from_lower_left),
    Row::every(150, 75, from_upper_right),
    Row::every(200, 200, flip_gravity),
};

// After a FIGHT the king dodged: the skeleton mocks, the king denies, the skeleton shrugs it off.
const TurnLine kDodged[] = {
    {kTurnSkeleton,
     {"{qface 3}你以为他会就那样&站着，挨你一刀？",
      "{qface 3}did you really&think he would just&stand there and&take it?"}},
    {kTurnKing, {"……不。", "...no."}},
    // Speed 3 in Chinese, and in English the bubble's own speed 2: the skeleton's usual speeds.
    {kTurnSkeleton,
     {"{qface 7}哈。{sleep 10}{qface 5}陈词滥调&不需要回答。",
      "{qface 7}heh.{sleep 10}{qface 5}a platitude&needs no answer."}},
};
// Any other FIGHT: two pages of the skeleton alone.
const TurnLine kNotDodged[] = {
    {kTurnSkeleton,
     {"{qface 5}你还想打他？{sleep 10}{qface 2}&真让人意外。{pause}{clear}{qface 8}还是说，你只是想&听听我会说什么？{sleep 10}{qface 2}&……真恶心。",
      "{qface 5}you still want&to hit him?{sleep 10}{qface 2}&what a surprise.{pause}{clear}{qface 8}or do you only&want to hear what&i will say?{sleep 10}{qface 2}&...disgusting."}},
};

}  // namespace

turn_1::turn_1() : battle_turn_kit(kSetUp, kRows) {}

void turn_1::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        const enemy_Borvak* king = turn_tools::first<enemy_Borvak>();
        if (king && king->dodge == 1)
            speak(kDodged);
        else
            speak(kNotDodged);
    } else if (event == BATTLE_TURN_EVENT_PREPARATION_END) {
        if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>()) skeleton->heads = 2;
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        if (enemy_Borvak* king = turn_tools::first<enemy_Borvak>()) king->moving = 1;
        if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>()) skeleton->moving = 1;
    }
}
