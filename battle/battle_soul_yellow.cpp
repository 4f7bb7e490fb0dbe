/*
 * Points the heart at the mouse, walks it during a turn and fires on a left click. Each step
 * stores the mouse position in xx and yy, which both the heart's angle and the drawn aim mark use.
 * A shot works through the heart's own motion: the kick is added to it, and friction then slows
 * it.
 */
#include "battle/battle_soul_yellow.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/bullet_player.h"
#include "core/input.h"
#include "core/world.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(battle_soul_yellow, 8);

// The system's pointer shows while the soul aims with the mouse.
WYRD_INSTALL(yellow_soul_pointer) {
    World_BattleUsesMouse.install(
        [] { return engine::rt().count(battle_soul_yellow::type_number()) > 0; });
}

namespace {

constexpr double kRecoil = 1;
constexpr double kShotSpeed = 15;
constexpr double kPi = 3.14159265358979323846;

double direction_to(double x1, double y1, double x2, double y2) {
    // Room y grows downward, so it is negated to make straight up 90.
    return std::atan2(-(y2 - y1), x2 - x1) * 180 / kPi;
}

}  // namespace

void battle_soul_yellow::on_create() {
    become("spr_battle_soul_yellow");
    xx = x;
    yy = y;
}

void battle_soul_yellow::on_step() {
    step_and_clear_moved();
    if (Battle_GetState() == BATTLE_STATE_TURN && moveable == 1) walk(false);
    xx = engine::input::mouse_room_x();
    yy = engine::input::mouse_room_y();
    if (engine::input::mouse_pressed(engine::input::kMouseLeft)) shoot();
    // Faster drift brakes harder: speed 1 gives 0.051. The 0.001 keeps some friction at the
    // slowest drift.
    friction = speed() / 20 + 0.001;
    image_angle = direction_to(x, y, xx, yy) + 90;
}

// The heart's angle still points it at last frame's aim, so the kick goes away from that.
void battle_soul_yellow::shoot() {
    motion_add(image_angle + 90, kRecoil);
    auto* shot = engine::rt().create_at_depth<bullet_player>(x, y, DEPTH_TOP);
    // Read after motion_add, so it includes the kick: from rest, an aim of 0 kicks toward 180 and
    // the shot leaves at 360.
    shot->set_direction(direction() + 180);
    shot->set_speed(kShotSpeed);
    shot->image_angle = direction() + 90;
    engine::audio::play_sound(engine::sound_number("snd_gunshot"), 1, false,
                              YELLOW_SHOT_SOUND_START);
}

void battle_soul_yellow::on_draw() {
    if (!drawn_now()) return;
    draw_heart();
    engine::gfx::draw_sprite_ext(engine::sprite_number("spr_battle_soul_foresight"), 0, xx, yy, 1,
                                 1, 0, engine::gfx::kWhite, 1);
}
