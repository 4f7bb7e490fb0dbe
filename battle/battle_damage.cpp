/*
 * Drives a short-lived damage display through two alarms. on_create hides it and sets the first
 * alarm, so the creator's fields are read only once they are filled in. That alarm starts the HP
 * tween, the hop and the removal alarm, and on_step stops the hop at the starting height. on_draw
 * picks the digits, a word or nothing from the current damage value, and the bar stays at the
 * creation point while the rest moves with y.
 */
#include "battle/battle_damage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/battle_defs.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(battle_damage, 1225);

namespace gfx = engine::gfx;

namespace {

constexpr int kShowAlarm = 0, kRemoveAlarm = 1;
// The upward speed of 8/3 px is used up by gravity in about 11 steps, so the hop lasts about 21.
constexpr double kHopSpeed = -8.0 / 3, kHopGravity = 0.25;
constexpr double kBarBelow = 18, kBarHeight = 13;
const int kBarBack = gfx::make_color(64, 64, 64);
const int kBarFront = gfx::make_color(0, 255, 0);
const int kWordBlend = gfx::make_color(128, 128, 128);

}  // namespace

void battle_damage::on_create() {
    depth = DEPTH_DAMAGE;
    visible = false;
    alarm[kShowAlarm] = 1;
}

void battle_damage::on_alarm(int n) {
    if (n == kRemoveAlarm) {
        engine::rt().destroy(this);
        return;
    }
    if (n != kShowAlarm) return;
    visible = true;
    _bar_hp = bar_hp_original;
    // The tween takes a start and a change, not an end value: from 50 HP to 30 the change is -20.
    // It reaches _bar_hp by its registered name, so renaming the field means changing this string
    // too.
    Anim_Create(*this, "_bar_hp", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, bar_hp_original,
                bar_hp_target - bar_hp_original, bar_duration);
    set_vspeed(kHopSpeed);
    gravity = kHopGravity;
    gravity_direction = 270;
    alarm[kRemoveAlarm] = std::max(display_time + 1, 1.0);  // a number always goes again
}

// Lands back where it was made.
void battle_damage::on_step() {
    if (y <= ystart) return;
    set_speed(0);
    // Gravity has to go along with the speed, or the next step would pull the number down again.
    gravity = 0;
    y = ystart;
}

void battle_damage::on_draw() {
    if (damage > 0) {
        if (bar_visible == 1) draw_bar();
        draw_digits();
        return;
    }
    const char* word = damage == BATTLE_DAMAGE_MISS      ? "spr_battle_damage_miss"
                       : damage == BATTLE_DAMAGE_DEFLECT ? "spr_deflect"
                                                         : nullptr;
    if (word)
        gfx::draw_sprite_ext(engine::sprite_number(word), 0, xstart, y, 1, 1, 0, kWordBlend, 1);
}

// An HP scale of 0 would have no width to share out, so the bar then stays empty.
void battle_damage::draw_bar() const {
    const double left = xstart - bar_width / 2, top = ystart + kBarBelow;
    gfx::set_alpha(1);
    gfx::set_color(kBarBack);
    gfx::draw_rectangle(left, top, left + bar_width, top + kBarHeight, false);
    if (bar_hp_max > 0 && _bar_hp > 0) {
        gfx::set_color(kBarFront);
        // The filled part is the HP share of the width: width 100, scale 50 and 20 HP give 100 /
        // 50 * 20 = 40 px.
        gfx::draw_rectangle(left, top, left + bar_width / bar_hp_max * _bar_hp, top + kBarHeight,
                            false);
    }
    gfx::set_color(gfx::kWhite);
}

// The digits stand s + 1 px apart about the creation point.
void battle_damage::draw_digits() const {
    // An infinity or NaN would print as letters, which have no digit frame. The longest finite
    // double has 309 digits and fits the buffer.
    if (!std::isfinite(damage)) return;
    char digits[400];
    // The floor comes first because the format rounds: 7.9 shows as 7, not 8.
    const int n = std::snprintf(digits, sizeof digits, "%.0f", std::floor(damage));
    if (n <= 0) return;
    const int sprite = engine::sprite_number("spr_battle_damage");
    const engine::Sprite* s = engine::Assets::get().sprite(sprite);
    const double width = s ? s->width : 0, step = width + 1;
    // With digits 30 px wide the step is 31. Three digits start at -31, 0 and 31 from the centre,
    // four at -46, -15, 16 and 47.
    const int pairs_left_of_centre = n / 2 - 1;  // an even count centres between two digits
    double at =
        n % 2 == 1 ? xstart - (n - 1) * step / 2 : xstart - width / 2 - pairs_left_of_centre * step;
    for (int i = 0; i < n; ++i, at += step)
        gfx::draw_sprite_ext(sprite, digits[i] - '0', at, y, 1, 1, 0, static_cast<int>(color), 1);
}
