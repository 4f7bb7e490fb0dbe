#include "attacks/rell_gragen.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_soul_blue.h"
#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(rell_gragen, 1580);

namespace {
constexpr int kSteps = 4;

// One row a direction of the strike: the head offset it nudges (across or up and down), the
// nudges of steps 1 to 4 (entry 0 is never shown), and the strike sprite.
struct StrikeRow {
    bool vertical;
    double nudge[kSteps + 1];
    const char* sprite;
};
constexpr StrikeRow kRows[] = {
    {false, {0, -4, -8, 10, 4}, "spr_rell_strike"},
    {true, {4, 10, 4, -4, 0}, "spr_rell_strike_up"},
    {false, {4, 10, -8, -4, 0}, "spr_rell_strike"},  // the side strike played backwards
    {true, {0, 0, 6, 8, 10}, "spr_rell_strike_down"},
};

// Directions are whole quarter turns; any other angle takes the nearest, negatives count
// from 360, so every angle finds its row.
double quarter_turns(double dir) {
    double q = std::fmod(std::round(dir / 90), 4);
    return q < 0 ? q + 4 : q;
}
}  // namespace

void rell_gragen::begin() {
    _count = 0;
    dir = 90 * quarter_turns(dir);
    const StrikeRow& row = kRows[static_cast<int>(dir / 90)];
    if (Striker* rell = Gesture_Striker())
        rell->strike_begin(engine::sprite_number(row.sprite), dir == 180 ? kSteps : 0);
}

void rell_gragen::advance() {
    _count += 1;
    Striker* rell = Gesture_Striker();
    if (!rell) return;
    rell->strike_advance(dir == 180 ? -1 : 1);
    const StrikeRow& row = kRows[static_cast<int>(dir / 90)];
    if (_count <= kSteps)
        rell->strike_nudge_head(row.vertical, row.nudge[static_cast<int>(_count)]);
}

void rell_gragen::on_step() {
    if (_clock == 0) begin();
    // A level below one frame would never come round again and leave the strike running.
    const double frames = std::max(1.0, std::floor(level));
    if (std::fmod(_clock, frames) == 0) advance();
    _clock += 1;
    if (_count >= kSteps) engine::rt().destroy(this);
}

void cr_grav(double dir, double level) {
    if (engine::rt().count(battle_soul_blue::type_number()) == 0)
        Battle_SetSoul(battle_soul_blue::type_number());
    auto* gesture = engine::rt().create_at_depth<rell_gragen>(0, 0, 0);
    gesture->level = level;
    gesture->dir = dir + 180;
    engine::rt().with<battle_soul_blue>([&](battle_soul_blue& soul) {
        soul.dir = dir;
        engine::rt().user_event(soul, BATTLE_SOUL_EVENT_GRAVITY_SLAM);
    });
}

// ---- by name ----
WYRD_EXPORT(cr_grav, 90, 4);
