#include "encounters/king/turn_21.h"

#include <cmath>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/turn_tools.h"

WYRD_REGISTER_OBJECT(turn_21, 2121);

namespace {

using Row = TurnRow<turn_21>;
using turn_tools::choose;
using turn_tools::uniform;

constexpr double kPeriod = 120;
constexpr double kSpearScale = 1.8, kSpearDepth = -500;
constexpr double kSqueeze = 8, kOpen = 3;

// The spears and the box read the counter after it is raised, the cannons one frame before: the
// turn counts from one and its cannons come on the first frame of each period.
const TurnSetUp kSetUp{
    .time = 700,
    .box = {.up = 180, .down = 64, .left = 120, .right = 120},
    .narration = TurnText{"{font 4}* 感觉像是一个转折点。", "{font 0}* Felt like a turning point."},
    .counts_from_one = true,
};

const TurnLine kNotNapping[] = {
    {kTurnSkeleton,
     {"{voice -1}（他居然一下都&没有出手……）{pause}{clear}"
      "{voice 4}{qface 6}别这么看我，&我可没在打盹。{pause}{clear}"
      "{dia_scale 140 80 20 20 180}{voice 3}{font 6}……继续吧。{pause}{end}",
      "{voice -1}(he didn't even&attack...){pause}{clear}"
      "{voice 4}{qface 6}don't look at me&like that. i'm&not napping.{pause}{clear}"
      "{dia_scale 140 80 20 20 180}{voice 3}{font 2}...Let us go on.{pause}{end}"}},
};

double phase(double t) {
    return std::fmod(t, kPeriod);
}

void cannon(turn_21&) {
    const double x = uniform(-100, 0) + choose({0, 740});
    const double y = uniform(-100, 0) + choose({0, 580});
    const double x_target = uniform(50, 240) + choose({0, 200});
    const double y_target = uniform(50, 200) + choose({0, 240});
    battle_soul* soul = Battle_GetSoulInstance();
    const double aim = soul ? attack_math::direction_to(x_target, y_target, soul->x, soul->y) : 270;
    crzk(x, y, x_target, y_target, 1.8, 1.8, uniform(0, 360), aim, 40, 20, 0);
}

// A spear's thrust along one axis, three sine-out tweens given by start and change: it shows
// itself in 20 frames, thrusts in 10 after 60 and withdraws in 10 after 80.
struct Thrust {
    double from, show, thrust_from, thrust, back_from, back;
};
void thrust(const bullet_spear& spear, const char* field, const Thrust& t) {
    Anim_Create(spear, field, ANIM_TWEEN_SINE, ANIM_EASE_OUT, t.from, t.show, 20);
    Anim_Create(spear, field, ANIM_TWEEN_SINE, ANIM_EASE_OUT, t.thrust_from, t.thrust, 10, 60);
    Anim_Create(spear, field, ANIM_TWEEN_SINE, ANIM_EASE_OUT, t.back_from, t.back, 10, 80);
}

bullet_spear* spear_at(double x, double y, double rotation) {
    auto* spear = attack::spawn<bullet_spear>(x, y, kSpearDepth);
    spear->image_xscale = spear->image_yscale = kSpearScale;
    spear->image_angle = rotation;
    return spear;
}

// One spear from the left at a row about the box's centre, and one from above or below at a
// column about it; the box will close from the vertical one's side.
void spears(turn_21& turn) {
    const battle_board* board = Battle_GetBoard();
    const double bx = board ? board->x : 320, by = board ? board->y : 320;
    const double row = choose({0, 1, -1});
    thrust(*spear_at(-20, by + 20 * row - 40, 0), "x", {-20, 50, 30, 180, 160, -400});
    const double column = choose({0, 1, -1});
    const double c = turn.cxk2 = choose({1, -1});
    const double y = 240 - 300 * c;
    thrust(*spear_at(bx + 20 * column + 10, y, 180 + 90 * c), "y",
           {y, 50 * c, y + 50 * c, 210 * c, y + 300 * c, -400 * c});
}

void strike(turn_21&) {
    battle_util::play_sound("Spear");
    Camera_Shake(15, 5, 1, 1, 1, 1);
}

// The box's sides and the vertical spear's side move together, by `step` a frame.
void move_box(const turn_21& turn, double step) {
    battle_board* board = Battle_GetBoard();
    if (!board) return;
    board->left += step;
    board->right += step;
    (turn.cxk2 == 1 ? board->up : board->down) += step;
}

void squeeze_and_open(turn_21& turn) {
    const double t = turn.tl1, p = phase(t);
    if (p > 60 && p < 70 && t > 120) move_box(turn, -kSqueeze);
    if (p > 80 && p < 105 && t > 150) move_box(turn, kOpen);
}

const Row kRows[] = {
    Row::every(kPeriod, 1, cannon),
    Row::every(kPeriod, kPeriod, spears),
    Row::every(kPeriod, kPeriod + 50, strike),
    Row::every(1, 1, squeeze_and_open),
};

}  // namespace

turn_21::turn_21() : battle_turn_kit(kSetUp, kRows) {}

void turn_21::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_START) turn_tools::begin();
    if (event == BATTLE_TURN_EVENT_TURN_END) turn_tools::finish();
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kNotNapping);
}
