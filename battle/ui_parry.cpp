#include "battle/ui_parry.h"

#include <string>

#include "battle/battle_defs.h"
#include "battle/battle_util.h"
#include "core/input.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(ui_parry, 1702);

namespace {

namespace gfx = engine::gfx;

constexpr int kParryKey = 'C';
constexpr double kRegeneration = 0.01;
constexpr double kChargeRate = 1;
constexpr double kBarHeight = 21;
constexpr int kParrySounds = 4, kGuardSounds = 3;

void play_one_of(const char* prefix, int count) {
    battle_util::play_sound(prefix + std::to_string(engine::rng().irandom(count - 1)));
}

}  // namespace

void ui_parry::on_create() {
    depth = DEPTH_BATTLE_UI;
    color = 32768;
}

// Runs before the steps of the frame; a bar still charging from the last frame refuses the press.
void ui_parry::on_key_press(int key) {
    if (key != kParryKey || !(energy > consume_parry) || charge != 0) return;
    energy -= consume_parry;
    pressed_time = 0;
}

void ui_parry::on_step() {
    energy_print += energy_print > energy ? -1 : 1;
    down = engine::input::key_pressed(kParryKey) ? 1 : 0;
    pressed_time += 1;
    if (down == 0 && energy <= maxenergy) energy += kRegeneration;
    if (energy < 0) energy = 0;
    charge = 0;
    if (Input_IsHeld(INPUT_CONFIRM) && energy <= maxenergy) {
        energy += kChargeRate;
        charge = 1;
    }
}

void ui_parry::on_user(int event) {
    if (event == UI_PARRY_EVENT_PERFECT) {
        energy += consume_parry;
        play_one_of("snd_par_", kParrySounds);
    } else if (event == UI_PARRY_EVENT_GUARD) {
        play_one_of("snd_def_", kGuardSounds);
    } else if (event == UI_PARRY_EVENT_LANDED) {
        energy -= consume_hit;
    }
}

// The full length in dark red, the shown energy over it, the true energy on top: a loss drains
// away over as many frames as points lost, a gain shows at once.
void ui_parry::on_draw() {
    const struct {
        double width;
        int colour;
    } layers[] = {{maxenergy, gfx::make_color(192, 0, 0)},
                  {energy_print, static_cast<int>(color)},
                  {energy, gfx::make_color(0, 255, 0)}};
    gfx::set_alpha(1);
    for (const auto& l : layers) {
        if (l.width <= 0) continue;
        gfx::set_color(l.colour);
        gfx::draw_rectangle(x, y, x + l.width, y + kBarHeight, false);
    }
    gfx::set_color(gfx::kWhite);
}

ui_parry* ui_parry_instance() {
    return static_cast<ui_parry*>(engine::rt().nth(ui_parry::type_number(), 0));
}
