#include "encounters/wendrake/turn_wdr_3.h"

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_fire.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_soul_cyan.h"
#include "battle/battle_soul_red.h"
#include "core/anim.h"
#include "encounters/turn_tools.h"
#include "encounters/wendrake/wendrake_lesson.h"

WYRD_REGISTER_OBJECT(turn_wdr_3, 2703);

namespace {

using Row = TurnRow<turn_wdr_3>;

constexpr int kRings = 4, kPerRing = 32;
constexpr double kCentreX = 320, kCentreY = 200;

// The box grows upward into a 320 × 320 square about (320, 200).
void cyan_soul_and_tall_box(turn_wdr_3&) {
    turn_tools::change_soul(battle_soul_cyan::type_number());
    battle_board* board = Battle_GetBoard();
    if (!board) return;
    Anim_Create(*board, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 320, -120, 20);
    Anim_Create(*board, "up", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 60, 100, 20);
    Anim_Create(*board, "down", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 60, 100, 20);
}

// Four rings, the outer ones farther and slower to turn, all drawing in by 3 px a frame.
void spiral_rings(turn_wdr_3&) {
    for (int i = 0; i < kRings; ++i)
        for (int j = 0; j < kPerRing; ++j) {
            const double len = 600 + 40 * i, dir = 10 * j + 120 * i;
            auto* f = attack::spawn<bullet_fire_HGB_circle>(
                kCentreX + attack_math::along_x(len, dir),
                kCentreY + attack_math::along_y(len, dir), WENDRAKE_BULLET_DEPTH);
            f->xs = kCentreX;
            f->ys = kCentreY;
            f->len = len;
            f->dir = dir;
            f->vr = 7 - 2 * i;
            f->vi = -3;
        }
}

// Counted from one: the first running step is the lesson's frame 0 and also its frame 1, and
// every later frame comes a step early. The counter stands still while time is stopped.
const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 60, .down = 60, .left = 160, .right = 160},
    .counts_from_one = true,
};
const Row kRows[] = {
    Row::at(1, cyan_soul_and_tall_box),
    Row::at(10, spiral_rings),
    Row::at(360, [](turn_wdr_3&) { Battle_EndTurn(); }),
};

}  // namespace

turn_wdr_3::turn_wdr_3() : battle_turn_kit(kSetUp, kRows) {}

void turn_wdr_3::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START)
        Wendrake_Say(kWendrakeLow,
                     "{font 6}青色。{sleep 30}这个很酷，&按[Z]时间停止。{pause}{end}");
    if (event == BATTLE_TURN_EVENT_TURN_END) Battle_SetSoul(battle_soul_red::type_number());
    battle_turn_kit::on_user(event);
}
