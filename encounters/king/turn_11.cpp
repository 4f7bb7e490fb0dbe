/*
 * Plays a timed attack around a box that is shoved from cell to cell of a grid. push changes
 * xindex and yindex at once but delays the visible slide of hand and box, so the indices hold the
 * cell the box is heading for, not where it is drawn. It leaves the side it used in cxs, from
 * which fire_hand takes its angle. The ring's bones are made once, and later rows change only
 * their length and centre. After the last push, cxs is stepped by its own row to send fire hands
 * round the screen.
 */
#include "encounters/king/turn_11.h"

#include <cmath>
#include <numbers>

#include "attacks/attack_math.h"
#include "attacks/bullet_bone_variants.h"
#include "attacks/bullet_hand.h"
#include "battle/battle_board.h"
#include "battle/battle_soul.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/camera.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_11, 2111);

namespace {

using turn_tools::each;

constexpr double kRingBones = 20, kRingStart = 200, kRingUnits = 14;
constexpr double kPushEvery = 60, kLastPush = 1020, kGrid = 60, kHandOut = 120, kHandIn = 80;
// Delay and slide add up to 59 frames, one less than the 60 between pushes. Changing any of the
// three moves the landing off the next push's frame, where its sound and shake are played.
constexpr double kPushDelay = 49, kPushFrames = 10, kMostRedraws = 15;
constexpr double kCircleFrom = 1080;

const TurnLine kTired[] = {
    {kTurnSkeleton,
     {"{qface 3}这条路很难走吧。{pause}{clear}"
      "{qface 3}连我都累了，&可国王的手&一点都没抖。{pause}{clear}"
      "{qface 3}你还不明白吗？{pause}{clear}"
      "{qface 3}你就不能学会&什么时候放弃吗？",
      "{qface 3}the road is hard,&isn't it?{pause}{clear}"
      "{qface 3}even i'm tired, and&the king's hands&don't even shake.{pause}{clear}"
      "{qface 3}don't you see?{pause}{clear}"
      "{qface 3}can't you learn&when to quit?"}},
};

void ring_around_box(turn_11&) {
    const turn_tools::BoxEdges box = turn_tools::box_edges();
    for (int i = 0; i < kRingBones; ++i) {
        auto* b = engine::rt().create_at_depth<bullet_bone_circle>(box.x, box.y, DEPTH_BULLET);
        b->dir = 360 / kRingBones * i;
        b->len = kRingStart;
        b->image_yscale = kRingUnits;
        b->xs = box.x;
        b->ys = box.y;
    }
}

template <class F>
void each_ring_bone(F&& fn) {
    each<bullet_bone_circle>(std::forward<F>(fn));
}

void breathe(turn_11& turn) {
    // Swings between 80 and 140 over 60 frames. On frame 121 it gives about 113, close to the
    // 112.25 left after 39 frames of shrinking by 2.25 from 200, so the ring doesn't jump when
    // breathing starts.
    const double reach = 110 + 30 * std::sin(2 * std::numbers::pi * turn.tl1 / 60);
    each_ring_bone([reach](bullet_bone_circle& b) { b.len = reach; });
}

void centre_ring(turn_11&) {
    const turn_tools::BoxEdges box = turn_tools::box_edges();
    each_ring_bone([&box](bullet_bone_circle& b) {
        b.xs = box.x;
        b.ys = box.y;
    });
}

// A push from side c moves the box away from that side, as long as it stays on the grid.
bool push_allowed(const turn_11& turn, int side) {
    switch (side) {
        case 0: return turn.xindex > -1;
        case 1: return turn.yindex > -1;
        case 2: return turn.xindex < 1;
        default: return turn.yindex < 1;
    }
}

// Draws at most 16 times. At a corner of the grid two of the four sides are refused, and the last
// draw may still be one of them, so push tests the side again before moving the box.
int draw_side(const turn_11& turn) {
    int side = static_cast<int>(engine::rng().irandom(3));
    for (int redraw = 0; redraw < kMostRedraws && !push_allowed(turn, side); ++redraw)
        side = static_cast<int>(engine::rng().irandom(3));
    return side;
}

double grid_x(double xindex) {
    return BOARD_X + kGrid * xindex;
}
// Rows count upward while screen y grows downward: row -1 sits at BOARD_Y, row 0 is 60 px higher
// and row 1 is 120 px higher.
double grid_y(double yindex) {
    return BOARD_Y - kGrid * (yindex + 1);
}

// Each push's hand lands on the next push's frame; that frame sounds its impact.
void push(turn_11& turn) {
    if (turn.tl1 >= 2 * kPushEvery) {
        battle_util::play_sound("snd_collision");
        Camera_Shake(3, 3, 2, 2, 1);
    }
    // Frame 1020 only sounds the landing of the push made on 960; no new one starts.
    if (turn.tl1 >= kLastPush) return;
    // The first push always comes from below and lifts the box off the floor.
    const int side = turn.tl1 == kPushEvery ? 3 : draw_side(turn);
    const double angle = 90.0 * side;
    const turn_tools::BoxEdges box = turn_tools::box_edges();
    const double dx = attack_math::along_x(1, angle), dy = attack_math::along_y(1, angle);
    // With the box's edge 80 px from its centre, the hand starts 40 px outside it. It travels 80
    // px while the box gives way by 60, so it ends 20 px from the edge.
    auto* hand = engine::rt().create_at_depth<bullet_hand>(box.x + kHandOut * dx,
                                                           box.y + kHandOut * dy, DEPTH_BOARD - 1);
    hand->set_direction(angle);
    hand->image_angle = angle;
    const auto slide = [](const engine::Instance& inst, const char* field, double from, double to) {
        Anim_Tween(inst, field, ANIM_TWEEN_SINE, ANIM_EASE_OUT, from, to, kPushFrames, kPushDelay);
    };
    if (dx != 0) slide(*hand, "x", hand->x, hand->x - kHandIn * dx);
    if (dy != 0) slide(*hand, "y", hand->y, hand->y - kHandIn * dy);
    battle_board* board = Battle_GetBoard();
    if (board && push_allowed(turn, side)) {
        const double old_x = grid_x(turn.xindex), old_y = grid_y(turn.yindex);
        if (side == 0) turn.xindex -= 1;
        if (side == 2) turn.xindex += 1;
        if (side == 1) turn.yindex -= 1;
        if (side == 3) turn.yindex += 1;
        if (dx != 0) slide(*board, "x", old_x, grid_x(turn.xindex));
        if (dy != 0) slide(*board, "y", old_y, grid_y(turn.yindex));
    }
    turn.cxs = side;
}

// A fire hand far out on the side of the last push, its fireballs launched at the soul together.
void fire_hand(turn_11& turn) {
    // For cxs 0 the place angle is -150, which puts the hand near (-18, 435), just past the left
    // edge, flying right. Each further side turns both place and heading by 90 degrees.
    const double angle = 90 * turn.cxs;
    const double place = angle - 150;
    auto* h = engine::rt().create_at_depth<bullet_hand_mother>(
        320 + attack_math::along_x(390, place), 240 + attack_math::along_y(390, place), DEPTH_TOP);
    h->set_direction(angle);
    h->image_angle = angle;
    h->set_speed(5);
    h->sped = 6;
    h->bad1 = 60;
    h->bad2 = 100;
}

using Row = TurnRow<turn_11>;
const TurnSetUp kSetUp{
    .time = 1300,
    .box = {.up = 80, .down = 80, .left = 80, .right = 80},
    .narration = TurnText{"{font 4}* 瑞尔看起来……{sleep 20}&快要累了……？",
                          "{font 0}* Rell looks...{sleep 20}going to be&tired...?"},
};
const Row kRows[] = {
    Row::at(2,
            [](turn_11&) {
                if (battle_soul* soul = Battle_GetSoulInstance()) soul->follow_board = 1;
            }),
    Row::at(10, ring_around_box),
    Row::every(1, 11, 49,
               [](turn_11&) { each_ring_bone([](bullet_bone_circle& b) { b.len -= 2.25; }); }),
    Row::every(1, 121, 1079, breathe),
    Row::every(1, kCircleFrom + 1, 1119,
               [](turn_11&) { each_ring_bone([](bullet_bone_circle& b) { b.len -= 0.25; }); }),
    Row::every(1, 0, centre_ring),
    Row::every(kPushEvery, kPushEvery, kLastPush, push),
    Row::every(kPushEvery, 50, kCircleFrom - 1, fire_hand),
    Row::every(40, kCircleFrom + 40,
               [](turn_11& t) {
                   // Wraps 3 back to 0. Frames 1120 to 1280 give five hands, each a quarter turn
                   // from the one before.
                   t.cxs = std::fmod(t.cxs + 1, 4);
                   fire_hand(t);
               }),
};

}  // namespace

turn_11::turn_11() : battle_turn_kit(kSetUp, kRows) {}

// The counter already runs while the box takes its shape.
void turn_11::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_END) start = 1;
    if (event == BATTLE_TURN_EVENT_TURN_START) {
        turn_tools::set_skeleton_face(2);
        each<enemy_Rell>([](enemy_Rell& r) { r.sweat = 0; });
    }
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kTired);
}
