/*
 * Plays the purple lesson from three rows: the soul changes first, then the talk, the rising box
 * and the walls all begin at frame 80. The set-up's time is -1 and no row ends the turn; the
 * closing script command in the talk, Battle_End, does that.
 */
#include "encounters/wendrake/turn_wdr_4.h"

#include "attacks/attack_util.h"
#include "battle/battle_board.h"
#include "battle/battle_soul_purple.h"
#include "battle/block_purple.h"
#include "core/anim.h"
#include "encounters/turn_tools.h"
#include "encounters/wendrake/wendrake_lesson.h"

WYRD_REGISTER_OBJECT(turn_wdr_4, 2704);

namespace {

using Row = TurnRow<turn_wdr_4>;

// The four walls of the frame: where each stands and how it is stretched.
struct Wall {
    double x, y, xscale, yscale;
};
// Entries one and three lie flat at y = 224 and y = 320, two and four stand at x = 360 and x =
// 264.
constexpr Wall kFrame[] = {{264, 224, 6, 1}, {360, 224, 1, 7}, {264, 320, 6, 1}, {264, 224, 1, 7}};

void explain_ghost(turn_wdr_4&) {
    Wendrake_Say(
        kWendrakeHigh,
        "{wface 0}紫色。{sleep 20}&按方向键时，半透明的&幽灵会以两倍速度移动。{pause}{clear}"
        "松开按键，&灵魂就会滑到幽灵那里。{pause}{clear}"
        "滑行的路上会被子弹&打到，{sleep 20}但能穿过&紫色的障碍。{pause}{clear}"
        "{wface 3}这里还没有安排攻击……{pause}{clear}"
        "{wface 1}现在你已经知道所有的&操作了，{sleep 20}只要等国王的&战斗做完就好。{pause}{clear}"
        "{wface 0}按[Z]或[F2]离开。{pause}{script `Battle_End`}");
}

// The box moves from y = 320 by -80 to 240 in 20 frames. The walls take fixed coordinates and go
// up at once, with or without a board.
void rise_and_frame(turn_wdr_4&) {
    if (battle_board* board = Battle_GetBoard())
        Anim_Create(*board, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 320, -80, 20);
    for (const Wall& w : kFrame) {
        auto* wall = attack::spawn<block_purple>(w.x, w.y, WENDRAKE_BULLET_DEPTH);
        wall->image_xscale = w.xscale;
        wall->image_yscale = w.yscale;
    }
}

// Counted from one, like the cyan lesson: frame 0 and frame 1 share the first running step.
const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 128, .down = 128, .left = 128, .right = 128},
    .counts_from_one = true,
};
const Row kRows[] = {
    Row::at(1, [](turn_wdr_4&) { turn_tools::change_soul(battle_soul_purple::type_number()); }),
    Row::at(80, explain_ghost),
    Row::at(80, rise_and_frame),
};

}  // namespace

turn_wdr_4::turn_wdr_4() : battle_turn_kit(kSetUp, kRows) {}
