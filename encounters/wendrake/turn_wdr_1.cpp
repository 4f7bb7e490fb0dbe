/*
 * Teaches the yellow soul through a timed table of rows: fire waits outside a narrow box, more
 * comes up and down the middle, and about when the box widens shots start flying in from a ring.
 * The rows share two fields of the turn, _y for the end the last middle shot came from and _dir
 * for the ring's angle, and each shot moves its field on for the next. The red soul is put back
 * when the turn ends.
 */
#include "encounters/wendrake/turn_wdr_1.h"

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_fire.h"
#include "battle/battle_board.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_soul_yellow.h"
#include "core/anim.h"
#include "encounters/turn_tools.h"
#include "encounters/wendrake/wendrake_lesson.h"

WYRD_REGISTER_OBJECT(turn_wdr_1, 2701);

namespace {

using Row = TurnRow<turn_wdr_1>;

constexpr double kSideFireDepth = -500, kSideFireLife = 1800;
constexpr double kSideFireX[] = {224, 256, 384, 416}, kSideFireY[] = {290, 320, 350};
constexpr double kCentreX = 320, kCentreY = 320;
constexpr double kYellow = 65535;

void explain_shooting(turn_wdr_1&) {
    Wendrake_Say(
        kWendrakeLow,
        "{skippable 0}{wface 0}黄色。{sleep 20}&移动鼠标瞄准，&{sleep 20}点击就能射击。{sleep 60}{clear}"
        "射击会有一点后坐力，&{sleep 20}小心别撞上火。{sleep 60}{clear}"
        "{wface 1}（其实我也不知道&为什么灵魂会开枪。）{sleep 60}{end}");
}

// Fire beside the narrow box, out of reach until the box widens onto it.
void fire_beside_box(turn_wdr_1&) {
    for (double y : kSideFireY)
        for (double x : kSideFireX) {
            auto* f = attack::spawn<bullet_fire_0>(x, y, kSideFireDepth);
            f->image_xscale = f->image_yscale = 2;
            f->alarm[0] = kSideFireLife;
        }
}

bullet_fire_HGB_yellow* yellow_fire(double x, double y, double scale) {
    auto* f = attack::spawn<bullet_fire_HGB_yellow>(x, y, WENDRAKE_BULLET_DEPTH);
    f->image_xscale = f->image_yscale = scale;
    f->image_blend = static_cast<int>(kYellow);
    return f;
}

// From below and from above in turn, the first from below.
void fire_along_the_middle(turn_wdr_1& t) {
    t._y = t._y == 500 ? -20 : 500;
    // Each fire heads for the opposite end: from 500 it reaches the centre in 90 frames, from -20
    // in 170.
    yellow_fire(kCentreX, t._y, 3)->set_vspeed(t._y == 500 ? -2 : 2);
}

void widen_box(turn_wdr_1&) {
    if (battle_board* board = Battle_GetBoard()) {
        // 32 is the start and 64 the change, so each side ends at 96 and the box spans 224 to 416
        // around x 320, out to the outer columns of side fire. The start repeats the width in
        // kSetUp and must change with it, or the box would jump.
        Anim_Create(*board, "left", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 32, 64, 15);
        Anim_Create(*board, "right", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 32, 64, 15);
    }
}

// From a ring 600 px out, each 45° on from the last, straight at the centre.
void fire_from_the_ring(turn_wdr_1& t) {
    const double a = t._dir + 90;
    auto* f = yellow_fire(kCentreX + attack_math::along_x(600, a),
                          kCentreY + attack_math::along_y(600, a), 2);
    // a + 180 points back at the centre, 600 px away, so at speed 3 a fire arrives 200 frames
    // later. Eight shots 25 frames apart go once round the ring in the same time.
    f->set_direction(a + 180);
    f->set_speed(3);
    t._dir += 45;
}

const TurnSetUp kSetUp{
    .time = 1620,
    .box = {.up = 32, .down = 32, .left = 32, .right = 32},
};
const Row kRows[] = {
    Row::at(0, [](turn_wdr_1&) { turn_tools::change_soul(battle_soul_yellow::type_number()); }),
    Row::at(90, fire_beside_box),
    Row::at(90, explain_shooting),
    Row::every(20, 320, 680, fire_along_the_middle),
    Row::at(700, widen_box),
    Row::every(25, 675, 1299, fire_from_the_ring),
};

}  // namespace

turn_wdr_1::turn_wdr_1() : battle_turn_kit(kSetUp, kRows) {}

void turn_wdr_1::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn_kit::on_user(event);
}
