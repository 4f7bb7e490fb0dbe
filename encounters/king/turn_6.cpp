/*
 * Hands the base kit a set-up record and a table of timed rows, and each row calls a small
 * function with the turn itself. The spears follow a 100-frame cycle: one row makes a pair and
 * stores both ids on the turn, another places that pair against the box in every frame, and two
 * more add the sound, the shake and the change of width. The cycle's timing is spread over the
 * rows, the tweens in spear() and the ranges in squeeze_and_widen, so these have to be changed
 * together.
 */
#include "encounters/king/turn_6.h"

#include <cmath>

#include "attacks/bullet_bone.h"
#include "attacks/bullet_spear.h"
#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_soul.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_6, 2106);

namespace {

using Row = TurnRow<turn_6>;

// The counter goes up in the middle of a step: the rows marked with `after` act on its value
// after that, which is one more than the value the timeline runs at.
constexpr double after(double counted) {
    // A row that starts at after(100) runs when the timeline stands at 99, and counted() gives 100
    // in that same frame.
    return counted - 1;
}
double counted(const turn_6& turn) {
    return turn.tl1 + 1;
}

constexpr double kSpearScale = 1.5, kSpearAbove = 15, kSway = 15;
constexpr double kSqueeze = 8, kWiden = 3;

const TurnSetUp kSetUp{
    .time = 900,
    .box = {.up = 100, .down = 60, .left = 200, .right = 200},
    .soul = battle_soul_red::type_number,
    .narration =
        TurnText{
            "{font 4}* 你无视了，拿起了你的刀。{sleep 60}&  什么？{sleep 20}你没有那样做？",
            "{font 0}* You ignored and took your knive.{sleep 60}&  What?{sleep 20}You didn't do that?"},
};

struct PulsingBone {
    double x, y, direction, speed, len, am, am_time;
    double yscale = 1;  // its `len` takes over from its first step
};
// The first bone starts with a scale of 7; the second leaves the last value out and starts with 1.
constexpr PulsingBone kPulsingBones[] = {
    {640, 380, 180, 4, 6, 0.2, 40, 7},
    {0, 400, 0, 3, 12, 0.3, 80},
};

void pulsing_bones(turn_6&) {
    for (const PulsingBone& p : kPulsingBones) {
        auto* bone = engine::rt().create_at_depth<bullet_bone>(p.x, p.y, DEPTH_BULLET);
        bone->set_direction(p.direction);
        bone->set_speed(p.speed);
        bone->image_yscale = p.yscale;
        bone->len = p.len;
        bone->am = p.am;
        bone->am_time = p.am_time;
    }
}

// The set-up names the red soul and this row at 0 replaces it; no row here turns it back.
void become_blue(turn_6&) {
    Battle_SetSoul(battle_soul_blue::type_number());
}

// One spear slides in to the box's edge, thrusts across it, and is pulled back out.
struct Thrust {
    // All but the angle are x positions, in the order in which the tweens in spear() use them.
    double enter, edge, reach, pull_from, leave, angle;
};
constexpr Thrust kFromLeft{-50, 0, 170, 200, -100, 0}, kFromRight{690, 640, 470, 440, 740, 180};

double spear(const Thrust& t) {
    auto* s = engine::rt().create_at_depth<bullet_spear>(t.enter, 0, DEPTH_BULLET);
    s->image_xscale = s->image_yscale = kSpearScale;
    s->image_angle = t.angle;
    s->_type = BULLET_TYPE_NORMAL;
    // The last two numbers are length and delay, counted from the spear's creation: in over frames
    // 0 to 10, across over 40 to 50, out over 60 to 70. All three are queued at once, so no row
    // has to move x later.
    Anim_Tween(*s, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, t.enter, t.edge, 10);
    Anim_Tween(*s, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, t.edge, t.reach, 10, 40);
    Anim_Tween(*s, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, t.pull_from, t.leave, 10, 60);
    return turn_tools::id_of(*s);
}

void spear_pair(turn_6& turn) {
    turn.c1 = spear(kFromLeft);
    turn.c2 = spear(kFromRight);
    // ran starts at 1 and is flipped before it is first used for placing, so the first pair runs
    // with -1 and its left spear is the upper one.
    turn.ran = -turn.ran;
}

// The newest pair keeps to the box as it sways: one spear above its middle, one below.
void pair_follows_box(turn_6& turn) {
    const battle_board& b = *Battle_GetBoard();
    // With up at 100 and ran at -1 the offset is -50: the left spear sits 65 px above the box's
    // middle and the right one 35 px below it, as kSpearAbove lifts both.
    const double offset = turn.ran * b.up / 2;
    // Before the first pair, or once a spear is gone, the lookup gives null and nothing is moved.
    if (engine::Instance* left = engine::rt().find_id(turn.c1))
        left->y = b.y + offset - kSpearAbove;
    if (engine::Instance* right = engine::rt().find_id(turn.c2))
        right->y = b.y - offset - kSpearAbove;
}

void thrust(turn_6&) {
    battle_util::play_sound("Spear");
    Camera_Shake(15, 5, 1, 1, 1, 1);
}

// The box gives way to each thrust and then slowly takes its width back.
void squeeze_and_widen(turn_6& turn) {
    const double in_cycle = std::fmod(counted(turn), 100);
    battle_board& b = *Battle_GetBoard();
    // Nine frames at 8 px and twenty-four at 3 px both make 72 px a side, so 200 shrinks to 128
    // and comes back to 200. If the two products differed, the box would end each cycle at another
    // width.
    if (in_cycle >= 41 && in_cycle <= 49) {
        b.left -= kSqueeze;
        b.right -= kSqueeze;
    } else if (in_cycle >= 61 && in_cycle <= 84) {
        b.left += kWiden;
        b.right += kWiden;
    }
}

void sway(turn_6& turn) {
    // Worked out afresh from BOARD_Y instead of added up, so the height can't drift. The sine
    // takes radians, which makes a full swing about 377 frames long.
    Battle_GetBoard()->y = BOARD_Y + kSway * std::sin(counted(turn) / 60);
}

const Row kRows[] = {
    Row::every(40, 0, pulsing_bones),
    Row::at(0, become_blue),
    Row::every(100, after(100), after(800), spear_pair),
    Row::every(1, 0, pair_follows_box),
    Row::every(100, after(130), thrust),
    Row::every(1, after(141), squeeze_and_widen),
    Row::every(1, 0, sway),
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 7}对一个什么都&难不倒的时间&操纵者来说，{pause}{clear}"
      "{qface 2}什么样的条件&才算苛刻？{pause}{clear}"
      "{qface 5}所以我问自己：{pause}{clear}"
      "这个人类最不&可能做的事&是什么？{pause}{clear}"
      "{qface 2}……{pause}",
      "{qface 7}what conditions&could be harsh for a&time manipulator{pause}{clear}"
      "{qface 2}whom nothing&baffles?{pause}{clear}"
      "{qface 5}so i asked myself:{pause}{clear}"
      "what would this&human be least&likely to do?{pause}{clear}"
      "{qface 2}...{pause}"}},
};

}  // namespace

turn_6::turn_6() : battle_turn_kit(kSetUp, kRows) {}

void turn_6::on_user(int event) {
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        speak(kSpeech);
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        if (enemy_Rell* skeleton = turn_tools::first<enemy_Rell>()) skeleton->heads = 2;
    }
}
