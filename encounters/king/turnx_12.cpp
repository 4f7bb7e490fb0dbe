/*
 * Combines closing bone columns, two kinds of cannon and a swaying box, all driven by the frame
 * counter tl1. The columns are made once at frame 1 and their ids kept in two lists, upper and
 * lower; from then on only a bone's y is animated, and hold_columns derives its length from that y
 * in every frame. Columns and cannons work in the first 84 frames of each hundred, and the box
 * moves in the frames after that.
 */
#include "encounters/king/turnx_12.h"

#include <cmath>

#include "attacks/attack_math.h"
#include "attacks/attack_util.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "core/anim.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turnx_12, 2127);

namespace {

using Row = TurnRow<turnx_12>;

// kTop and kFloor are 320 less and plus kBoxHalf, so the three must change together.
constexpr double kBoxHalf = 64, kTop = 256, kFloor = 384;
constexpr double kColumnEvery = 7, kColumnsLast = 84;  // within each 100 frames
constexpr double kClosing = 0.4;
constexpr double kSway = 5;

const TurnSetUp kSetUp{
    .time = 700,
    .box = {.up = kBoxHalf, .down = kBoxHalf, .left = kBoxHalf, .right = kBoxHalf},
    .narration = TurnText{"{font 4}* 瑞尔看起来……{sleep 20}快要累了……？",
                          "{font 0}* Rell looks...{sleep 20}going to be tired...?"},
    .counts_from_one = true,
};

// Never negative for a positive n: mod(250, 100) is 50 and mod(-1, 100) is 99.
double mod(double t, double n) {
    return t - n * std::floor(t / n);
}

// The cast isn't checked, so pass only ids of bones, as held in track and trackd; a null result
// passes through.
bullet_bone* column_bone(double id) {
    return static_cast<bullet_bone*>(engine::rt().find_id(id));
}

double soul_y() {
    battle_soul* soul = Battle_GetSoulInstance();
    // The fallback is halfway between kTop and kFloor.
    return soul ? soul->y : 320;
}

void make_columns(turnx_12& t) {
    const battle_board* box = Battle_GetBoard();
    const double left = box ? box->left : kBoxHalf, right = box ? box->right : kBoxHalf;
    for (int i = 0; i < turnx_12::kColumns; ++i) {
        // The first column stands on the left edge and the last one step short of the right edge.
        // The product is a double before it is divided, so no fraction is lost.
        const double x = 320 - left + (left + right) * i / turnx_12::kColumns;
        t.track[i] = turn_tools::id_of(*attack::spawn<bullet_bone>(x, kTop, DEPTH_BULLET));
        t.trackd[i] = turn_tools::id_of(*attack::spawn<bullet_bone>(x, kFloor, DEPTH_BULLET));
    }
}

// Column by column, both bones of a column close four tenths of the way on the soul's height.
void close_column(turnx_12& t) {
    const double phase = mod(t.tl1, 100);
    // Phases 7, 14 and so on up to 84 give columns 0 to 11. Without the lower bound phase 0 would
    // give -1, which wraps to a huge index.
    if (phase < kColumnEvery || phase > kColumnsLast || mod(phase, kColumnEvery) != 0) return;
    const size_t i = static_cast<size_t>(phase / kColumnEvery) - 1;
    for (double id : {t.track[i], t.trackd[i]})
        if (bullet_bone* b = column_bone(id))
            Anim_Create(*b, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, b->y, kClosing * (soul_y() - b->y),
                        10);
}

// The upper bones hang from the box's top and the lower ones stand on its floor.
void hold_columns(turnx_12& t) {
    // A bone is 6 px a unit around its middle, so dividing by 3 keeps one end on the edge. With
    // the soul at 320 an upper bone moves from 256 to 281.6 in its first pass and then spans 256
    // to 307.2.
    for (double id : t.track)
        if (bullet_bone* b = column_bone(id)) b->image_yscale = (b->y - kTop) / 3;
    for (double id : t.trackd)
        if (bullet_bone* b = column_bone(id)) b->image_yscale = (kFloor - b->y) / 3;
}

bool cannons_fire(double t) {
    return mod(t, 100) <= kColumnsLast;
}

// From the right at the soul's height.
void level_cannon(turnx_12& t) {
    // Of the shots at 30, 90, 150, 210 and 270, the one at 90 is held back because it falls after
    // the 84th frame of its hundred.
    if (mod(t.tl1, 60) != 30 || !cannons_fire(t.tl1)) return;
    crzk(700, soul_y(), 600, soul_y(), 2, 0.8, 180, 180);
}

// From a corner to a point about the box, turned toward the soul.
void corner_cannon(turnx_12& t) {
    if (mod(t.tl1, 60) != 0 || !cannons_fire(t.tl1)) return;
    engine::Random& r = engine::rng();
    // Two separate draws, so each of the four corners can come up.
    const double x = r.irandom(1) == 0 ? -40 : 700, y = r.irandom(1) == 0 ? -40 : 520;
    const double to_x = r.random_range(160, 480), to_y = r.random_range(120, 360);
    battle_soul* soul = Battle_GetSoulInstance();
    const double aim = soul ? attack_math::direction_to(to_x, to_y, soul->x, soul->y) : 0;
    crzk(x, y, to_x, to_y, 2, 0.8, 0, aim);
}

// The box and every bone sway right and back, a little further right each time.
void sway(double by) {
    if (battle_board* box = Battle_GetBoard()) box->x += by;
    engine::rt().with<bullet_bone>([by](bullet_bone& b) { b.x += by; });
}
void sway_box(turnx_12& t) {
    const double phase = mod(t.tl1, 200);
    // Seventeen frames at 5 px go 85 px right and the sixteen from 184 to 199 go 80 px back, a net
    // 5 px every 200 frames.
    if (phase >= kColumnsLast && phase <= 100) sway(kSway);
    if (phase >= 184) sway(-kSway);
}

// All rows but the first are called in every frame; apart from hold_columns, their functions test
// tl1 themselves to decide whether to act.
const Row kRows[] = {
    Row::at(1, [](turnx_12& t) { make_columns(t); }),
    Row::every(1, 1, [](turnx_12& t) { close_column(t); }),
    Row::every(1, 1, [](turnx_12& t) { hold_columns(t); }),
    Row::every(1, 1, [](turnx_12& t) { level_cannon(t); }),
    Row::every(1, 1, [](turnx_12& t) { corner_cannon(t); }),
    Row::every(1, 1, [](turnx_12& t) { sway_box(t); }),
};

}  // namespace

turnx_12::turnx_12() : battle_turn_kit(kSetUp, kRows) {}
