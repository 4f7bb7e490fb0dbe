/*
 * Shoves the soul out of a wall in small pushes, testing for overlap again before each one. The
 * step clears a direct overlap, and the end step then also keeps a vertical gap. Both do nothing
 * unless pushing is enabled and the battle is in a turn or its preparation.
 */
#include "battle/block.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_soul.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(block, 1201);

namespace {

constexpr double kPushStep = 0.1;
// These caps bound the loops when a push never frees the soul: 10000 pushes of 0.1 move it at most
// 1000 pixels, and 1000 move it 100.
constexpr int kStepPushes = 10000;
constexpr int kEndStepPushes = 1000;
constexpr double kEndStepReach =
    6;  // the end step keeps the soul this far from the wall's edges above and below

// Tests the wall as if shifted by `dy` without moving it. A missing shape on either side counts as
// no contact.
bool wall_meets_soul(const engine::Instance& wall, double dy, const engine::Instance& soul) {
    engine::Shape wall_shape;
    const engine::Shape* soul_shape = soul.shape();
    return soul_shape && engine::shape_of(wall, wall.x, wall.y + dy, wall_shape) &&
           engine::shapes_overlap(wall_shape, *soul_shape);
}

}  // namespace

void block::on_create() {
    block_enabled = 1;
    pushSoulEnabled = 0;
    pushSoulDirection = 270;
}

bool block::pushing() const {
    double state = Battle_GetState();
    return pushSoulEnabled == 1 &&
           (state == BATTLE_STATE_TURN_PREPARATION || state == BATTLE_STATE_TURN);
}

// The push leaves the soul's `moved` mark alone: being shoved is not moving.
void block::push_souls() {
    // The direction turns with the wall's own angle. Since y grows downwards the sine is negated:
    // 270 on an unrotated wall gives a dy of +0.1, straight down.
    double a = (pushSoulDirection + image_angle) * 3.14159265358979323846 / 180;
    double dx = std::cos(a) * kPushStep, dy = -std::sin(a) * kPushStep;
    engine::rt().with<battle_soul>([&](battle_soul& soul) {
        soul.x += dx;
        soul.y += dy;
    });
}

void block::on_step() {
    if (!pushing()) return;
    for (int i = 0; i < kStepPushes; ++i) {
        battle_soul* soul = Battle_GetSoulInstance();
        if (!soul || !wall_meets_soul(*this, 0, *soul)) return;
        push_souls();
    }
}

void block::on_end_step() {
    if (!pushing()) return;
    for (int i = 0; i < kEndStepPushes; ++i) {
        battle_soul* soul = Battle_GetSoulInstance();
        if (!soul) return;
        // The wall is tried in place and shifted 6 down and 6 up, so a soul just above or below it
        // is still pushed.
        bool near = wall_meets_soul(*this, 0, *soul) ||
                    wall_meets_soul(*this, kEndStepReach, *soul) ||
                    wall_meets_soul(*this, -kEndStepReach, *soul);
        if (!near) return;
        push_souls();
    }
}
