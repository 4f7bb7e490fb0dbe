#include "encounters/king/turn_14.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"

WYRD_REGISTER_OBJECT(turn_14, 2114);

namespace {

using turn_tools::choose;
using turn_tools::uniform;
using Row = TurnRow<turn_14>;

constexpr double kRowPx = 64, kRowInset = 25;  // spear rows: one per 64 px from the top, 25 px in
constexpr double kSqueezePerStep = 16, kWidenPerStep = 6;

// A cannon from off a random corner of the screen to a random quarter of it, aimed at the soul.
void cannon_from_a_corner(turn_14&) {
    const double x = uniform(-100, 0) + choose({0, 740});
    const double y = uniform(-100, 0) + choose({0, 580});
    const double tx = uniform(50, 240) + choose({0, 200});
    const double ty = uniform(50, 200) + choose({0, 240});
    double aim = 0;
    if (const battle_soul* soul = Battle_GetSoulInstance())
        aim = attack_math::direction_to(tx, ty, soul->x, soul->y);
    crzk(x, y, tx, ty, 1.5, 0.8, engine::rng().random(360), aim);
}

// A spear that slides in to the box's edge, thrusts, and is pulled back out from 50 px short of
// where the thrust ended. `x` lists where each of its three slides starts and ends.
void thrusting_spear(double y, double angle, const double (&x)[3][2]) {
    bullet_spear* spear = attack::spawn<bullet_spear>(x[0][0], y, DEPTH_BULLET);
    spear->image_angle = angle;
    spear->image_xscale = spear->image_yscale = 1.5;
    const double delays[3] = {0, 40, 60};
    for (int i = 0; i < 3; ++i)
        Anim_Tween(*spear, "x", ANIM_TWEEN_SINE, ANIM_EASE_OUT, x[i][0], x[i][1], 10, delays[i]);
}

void pair_of_spears(turn_14&) {
    const battle_board* b = Battle_GetBoard();
    const double top = b->y - b->up;
    const auto r = static_cast<double>(engine::rng().irandom(2));
    const double r2 = r == 0 ? choose({1, 2}) : 0;  // never the row of the first
    static constexpr double kFromLeft[3][2] = {{-50, 0}, {0, 250}, {200, -200}};
    static constexpr double kFromRight[3][2] = {{690, 640}, {640, 390}, {440, 840}};
    thrusting_spear(top + kRowPx * r + kRowInset, 0, kFromLeft);
    thrusting_spear(top + kRowPx * r2 + kRowInset, 180, kFromRight);
}

void thrust(turn_14&) {
    attack::play_once(Spear);
    Camera_Shake(15, 5, 1, 1, 1, 1);
}

double phase(const turn_14& turn) {
    return std::fmod(turn.tl1, 90);
}
// From the second pair on the box closes in on the spears' thrust and opens again after it.
void squeeze(turn_14& turn) {
    const double p = phase(turn);
    battle_board* b = Battle_GetBoard();
    if (p > 40 && p < 50) {
        b->left -= kSqueezePerStep;
        b->right -= kSqueezePerStep;
    } else if (p > 60 && p < 85 && turn.tl1 > 120) {
        b->left += kWidenPerStep;
        b->right += kWidenPerStep;
    }
}

const TurnSetUp kSetUp{
    .time = 600,
    .box = {.up = 128, .down = 64, .left = 240, .right = 240},
    .narration = TurnText{"{font 4}* 别看我，继续攻击就好。",
                          "{font 0}* Don't watch me, just keep attacking."},
    .counts_from_one = true,
};

const Row kRows[] = {
    Row::every(30, 30, cannon_from_a_corner),
    Row::every(90, 90, pair_of_spears),
    Row::every(90, 120, thrust),
    Row::every(1, 91, squeeze),
};

const TurnLine kSpeech[] = {
    {kTurnSkeleton,
     {"{qface 8}要阻止一个这么有决心的人，&办法只有两种。{pause}{clear}我们一种一种来试吧。",
      "{qface 6}there are two ways to stop&someone this determined.{pause}{clear}{qface 8}let's try them&one at a time."}},
};

}  // namespace

turn_14::turn_14() : battle_turn_kit(kSetUp, kRows) {}

void turn_14::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::begin();
    if (event == BATTLE_TURN_EVENT_TURN_END) turn_tools::finish();
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kSpeech);
}
