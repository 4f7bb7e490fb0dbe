/*
 * Gives a fight a set of debugging aids. Each step first tops up the player, then walks a table of
 * keys and runs the action of each active one; drawing prints the turn, the room speed and the
 * placement of the game image. The object has no fields of its own: what it changes belongs to the
 * runtime, the globals, the battle and two hooks.
 */
#include "battle/debug.h"

#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/battle_turn.h"
#include "battle/battle_util.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/frame.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(debug, 1263);

namespace {

namespace gfx = engine::gfx;
namespace in = engine::input;

constexpr double kLowHp = 20, kHeal = 50;
constexpr double kKarmaCap = 10, kKarmaReset = 1;
constexpr double kSpearTurn = 5;
constexpr int kNumpad1 = in::kNumpad0 + 1, kNumpad2 = in::kNumpad0 + 2;

// The floor of 1 keeps the speed from reaching zero: at 1, a change of -1 gives max(1, 0) = 1.
// There is no upper limit.
void change_speed(double by) {
    engine::Runtime& r = engine::rt();
    r.set_room_speed(std::max(1.0, r.room_speed() + by));
}

void change_turn(double by) {
    Battle_SetTurnNumber(Battle_GetTurnNumber() + by);
}

}  // namespace

void debug::on_create() {
    depth = DEPTH_TOP;
    global().gl = 0;
}

void debug::on_step() {
    keep_player_alive();
    read_keys();
}

void debug::keep_player_alive() {
    // This is a check once per step, not at the moment of damage: 19 HP triggers the heal of 50,
    // 20 HP does not.
    if (Player_GetHp() < kLowHp) Player_Heal(kHeal);
    if (global().kr > kKarmaCap) global().kr = kKarmaReset;
}

void debug::read_keys() {
    // The act member is a plain function pointer, so these lambdas must stay without captures.
    const struct {
        int key;
        bool held;  // every frame while held, or once a press
        void (*act)();
    } keys[] = {
        {'A', true, [] { change_speed(-1); }},
        {in::kCtrl, true, [] { change_speed(+1); }},
        {in::kSpace, true, [] { Debug_TurnSpear(kSpearTurn); }},
        {in::kAlt, false, [] { Battle_EndTurn(); }},
        {in::kNumpad0, false, [] { change_turn(+1); }},
        {kNumpad1, false, [] { change_turn(-1); }},
        {kNumpad2, false, [] { Debug_NextBackdrop(); }},
    };
    // Rows do not exclude each other: with A and Ctrl both held at speed 60, one step goes to 59
    // and back to 60.
    for (const auto& k : keys)
        if (k.held ? in::key_down(k.key) : in::key_pressed(k.key)) k.act();
}

void debug::on_draw() {
    using engine::format_number;
    const gfx::Placement image = gfx::game_image_placement();
    const int app = gfx::application_surface();
    battle_util::draw_overlay_text({
        {10, 20, "Turn:" + format_number(Battle_GetTurnNumber())},
        {10, 50, "FPS:" + format_number(engine::rt().room_speed())},
        {10, 80, "X:" + format_number(image.x)},
        {80, 80, "Y:" + format_number(image.y)},
        {10, 110, "W:" + format_number(gfx::surface_get_width(app) * image.xscale)},
        {80, 110, "H:" + format_number(gfx::surface_get_height(app) * image.yscale)},
    });
}
