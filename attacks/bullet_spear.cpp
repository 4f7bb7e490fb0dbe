/*
 * Drives a spear from its _type code: each step refreshes the tint and tests the soul, on_user
 * answers the collision event with a heavy hit, and on_draw wraps the sprite in a shader when
 * shd_enable is 1.
 */
#include "attacks/bullet_spear.h"

#include <span>

#include "assets/asset_ids.h"
#include "attacks/attack_util.h"
#include "battle/battle_defs.h"
#include "engine/gfx/draw.h"

WYRD_REGISTER_OBJECT(bullet_spear, 1581);

namespace {
// Red sits in the lowest byte, so 255 is pure red and 16776960 (0xFFFF00) is green plus blue.
constexpr int kRed = 255, kOrange = 4235519, kAqua = 16776960;
}  // namespace

int Spear_TintForType(double code, int current) {
    if (code == BULLET_TYPE_NORMAL) return kRed;
    if (code == BULLET_TYPE_ORANGE) return kOrange;
    if (code == BULLET_TYPE_BLUE) return kAqua;
    return current;
}

void bullet_spear::on_create() {
    battle_bullet::on_create();
    sprite_index = spr_borvakspear_0;
    image_speed = 0;
    image_alpha = 0.98;
    time_uniform_ = engine::gfx::shader_get_uniform(shd_scanline_jitter, "time");
}

void bullet_spear::on_step() {
    image_blend = Spear_TintForType(_type, image_blend);
    touch_soul(kBulletColours, _type);
}

void bullet_spear::on_user(int event) {
    if (event == BATTLE_BULLET_EVENT_SOUL_COLLISION)
        attack::heavy_hit();
    else
        battle_bullet::on_user(event);
}

void bullet_spear::on_draw() {
    namespace gfx = engine::gfx;
    // This return comes before any shader or layer state is set, so leave_layer runs only after a
    // successful enter_layer.
    if (!enter_layer()) return;
    const bool jitter = shd_enable == 1;
    if (jitter) {
        _drawn += 1;
        gfx::shader_set(shd_scanline_jitter);
        const float time = static_cast<float>(_drawn);
        gfx::shader_set_uniform_f(time_uniform_, std::span<const float>(&time, 1));
    }
    draw_self();
    if (jitter) gfx::shader_reset();
    leave_layer();
}
