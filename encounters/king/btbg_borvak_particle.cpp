/*
 * Each ember draws its speed, lifetime, size and sway phase at random once, then ages by one per
 * step, and its colour and opacity follow the share of life left.
 */
#include "encounters/king/btbg_borvak_particle.h"

#include <cmath>

#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(btbg_borvak_particle, 2010);

namespace gfx = engine::gfx;

void btbg_borvak_particle::on_create() {
    engine::Random& r = engine::rng();
    set_vspeed(-r.random_range(1, 2.5));
    lifetime = r.random_range(150, 260);
    size = static_cast<double>(r.irandom_range(1, 2)) * 2;
    phase = r.random(2 * M_PI);
}

void btbg_borvak_particle::on_step() {
    life += 1;
    x += 0.4 * std::sin(phase + life / 20);
    if (life >= lifetime) engine::rt().destroy(this);
}

// Whole pixels, so the ember stays as crisp as the art around it.
void btbg_borvak_particle::on_draw() {
    const double heat = 1 - life / lifetime;
    const int hot = gfx::make_color(255, 220, 90), cool = gfx::make_color(150, 20, 10);
    gfx::set_color(gfx::merge_color(cool, hot, heat));
    // Opacity stays full until a third of the life is gone, then falls in a straight line: with
    // half left it is 0.75.
    gfx::set_alpha(std::min(1.0, heat * 1.5));
    const double left = std::floor(x), top = std::floor(y);
    gfx::draw_rectangle(left, top, left + size - 1, top + size - 1, false);
    gfx::set_alpha(1);
    gfx::set_color(gfx::kWhite);
}
