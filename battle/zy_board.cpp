/*
 * Moves the platform, carries a heart standing on it and pushes a sunken heart back out. The begin
 * step tests for contact before moving, then adds the platform's own displacement to the heart.
 * The end step calls lift_soul, which works from wherever the heart is by then. Both steps look
 * the heart up afresh and do nothing to it when there is none.
 */
#include "battle/zy_board.h"

#include <cmath>

#include "battle/battle_defs.h"
#include "battle/battle_soul_blue.h"
#include "engine/assets/assets.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(zy_board, 151);

namespace {

constexpr double kWidthScale = 50.0 / 3;
// Must stay above kLiftReach: a lifted heart rests about 4 px clear, and the 8 px test still finds
// it next frame.
constexpr double kRiderReach = 8;  // a heart this far above stands on it
constexpr double kLiftReach = 4;
constexpr double kEdgeReach = 6;
constexpr double kLiftStep = 0.1;
constexpr int kEdgeLifts = 1000;
constexpr int kMostLifts = 100000;  // a heart sunk deeper than this would be a fault elsewhere
constexpr double kPi = 3.14159265358979323846;

battle_soul_blue* gravity_soul() {
    return static_cast<battle_soul_blue*>(engine::rt().nth(battle_soul_blue::type_number(), 0));
}

}  // namespace

void zy_board::on_create() {
    sprite_index = engine::sprite_number("spr_zy_board");
    image_speed = 0;
    image_xscale = kWidthScale;
    color = 32768;
}

// Tests this platform's shape, shifted by (dx, dy), against the heart where it is. Negative dy
// shifts up; a missing shape counts as no contact.
bool zy_board::meets_soul(const engine::Instance& soul, double dx, double dy) const {
    engine::Shape mine;
    const engine::Shape* theirs = soul.shape();
    return theirs && engine::shape_of(*this, x + dx, y + dy, mine) &&
           engine::shapes_overlap(mine, *theirs);
}

void zy_board::on_begin_step() {
    battle_soul_blue* soul = gravity_soul();
    xp = x, yp = y;
    onboard = soul && meets_soul(*soul, 0, -kRiderReach) ? 1 : 0;
    x += sped;
    y += spey;
    if (_mode == ZY_BOARD_MODE_SINE) {
        // Replaces the drift on a swinging axis: with xm 40, xt 60 and no phase, frame 15 gives xs
        // + 40.
        if (xm != 0) x = xs + xm * std::sin(2 * kPi * (_sine_frame / xt + xphi));
        if (ym != 0) y = ys + ym * std::sin(2 * kPi * (_sine_frame / yt + yphi));
        _sine_frame += 1;
    }
    // onboard is 1 only if soul was found above, so the pointer needs no second check.
    if (onboard == 1) {
        soul->x += x - xp;
        soul->y += y - yp;
    }
}

// A rising heart passes up through the platform; a standing or falling one is lifted onto it,
// also when it sits on the very edge.
void zy_board::on_end_step() {
    battle_soul_blue* soul = gravity_soul();
    if (soul && soul->jump <= 0) lift_soul();
}

void zy_board::lift_soul() {
    battle_soul_blue* soul = gravity_soul();
    // The lift follows the platform's tilt: angle 0 moves the heart 0.1 px up a pass, angle 90
    // moves it left.
    const double a = (90 + image_angle) * kPi / 180;
    const double dx = std::cos(a) * kLiftStep, dy = -std::sin(a) * kLiftStep;
    auto on_edge = [&] {
        return meets_soul(*soul, 0, -kEdgeReach) && meets_soul(*soul, 6, -4) &&
               meets_soul(*soul, -6, -3);
    };
    int edge_lifts = 0;
    for (int i = 0; i < kMostLifts; ++i) {
        const bool near = meets_soul(*soul, 0, -kLiftReach);
        // Edge contact alone may lift at most 1000 times, 100 px in all.
        if (!near && !(edge_lifts < kEdgeLifts && on_edge())) return;
        if (!near) ++edge_lifts;
        soul->x += dx;
        soul->y += dy;
    }
}

void zy_board::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_TURN_END) engine::rt().destroy(this);
}
