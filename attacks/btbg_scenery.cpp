/*
 * Draws the battle's backdrop: a layer with optional blur, a pulsing glow, waving lava, a
 * trembling soul, falling bones, rising embers and a black trapezoid. The objects share no state
 * and do not call each other. Glow and lava advance their clocks while drawing, so their pace
 * follows draws, not steps. Bones, embers and the trapezoid test in their step event whether to
 * destroy themselves.
 */
#include "attacks/btbg_scenery.h"

#include <array>
#include <cmath>

#include "attacks/attack_math.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(btbg_remote, 1510);
WYRD_REGISTER_OBJECT(btbg_glow, 1511);
WYRD_REGISTER_OBJECT(btbg_lava_gen, 1512);
WYRD_REGISTER_OBJECT(btbg_monstersoul, 1513);
WYRD_REGISTER_OBJECT(btbg_bones, 1514);
WYRD_REGISTER_OBJECT(btbg_borvak_particle, 1515);
WYRD_REGISTER_OBJECT(btbg_square, 1516);

namespace gfx = engine::gfx;

// ---------------------------------------------------------------- layers

void btbg_remote::on_create() {
    image_blend = 9984641;
}

void btbg_remote::on_draw() {
    if (shader != 1) {
        draw_self();
        return;
    }
    // Looked up once, on the first draw that needs the blur.
    static const int blur = engine::shader_number("shd_guas_self");
    gfx::shader_set(blur);
    float amount = static_cast<float>(_blura);
    gfx::shader_set_uniform_f(gfx::shader_get_uniform(blur, "blur"), {&amount, 1});
    draw_self();
    // The shader stays active until reset and would otherwise affect whatever is drawn next.
    gfx::shader_reset();
}

// ---------------------------------------------------------------- glow

void btbg_glow::on_create() {
    sprite_index = engine::sprite_number("spr_btbg_glow");
}

void btbg_glow::on_draw() {
    // The absolute sine goes from white to the tint and back in about 157 draws (50 times pi).
    int color = gfx::merge_color(gfx::kWhite, 12517108, std::abs(std::sin(_clock / 50)));
    // Position and scale are constants here, so moving or scaling the instance changes nothing;
    // image_alpha does count.
    gfx::draw_sprite_ext(sprite_index, 0, 0, 320, 640, 480, 0, color, image_alpha);
    _clock += 1;
}

// ---------------------------------------------------------------- lava

void btbg_lava_gen::on_create() {
    sprite_index = engine::sprite_number("spr_btbg_lava");
}

void btbg_lava_gen::on_draw() {
    // 21 pairs enclose 20 bands of 8 px, 160 px in all, which is exactly kPanel, so each row ends
    // at the height where the next begins. Change these numbers together.
    constexpr int kColumns = 10, kRows = 2, kPairs = 21;
    constexpr double kPanel = 160;
    std::array<gfx::Vertex, kPairs * 2> strip;
    float alpha = static_cast<float>(image_alpha);
    for (int t = 0; t < kColumns; ++t)
        for (int p = 0; p < kRows; ++p) {
            for (int i = 0; i < kPairs; ++i) {
                // The sway is up to 10 px and repeats every 30 draws. It does not depend on the
                // column, so neighbouring panels keep a common edge.
                float left = static_cast<float>(x + 10 * attack_math::dsin(12 * _clock + 30 * i) +
                                                kPanel * t);
                float top = static_cast<float>(y + 8 * i + kPanel * p);
                float v = static_cast<float>(i) / (kPairs - 1);
                strip[2 * i] = {left, top, 0, v, gfx::kWhite, alpha};
                strip[2 * i + 1] = {
                    left + static_cast<float>(kPanel), top, 1, v, gfx::kWhite, alpha};
            }
            gfx::draw_primitive_sprite(gfx::Primitive::TriangleStrip, strip, sprite_index, 0);
        }
    // Runs between 0 and 1 over 180 draws and overwrites image_alpha, so a value set from outside
    // lasts for one draw at most.
    image_alpha = 0.5 + 0.5 * attack_math::dsin(2 * _clock);
    _clock += 1;
}

// ---------------------------------------------------------------- monster soul

void btbg_monstersoul::on_create() {
    sprite_index = engine::sprite_number("spr_btbg_monstersoul");
    image_xscale = image_yscale = 3;  // a hundred pixels across, the scene's one figure
    alarm[0] = 4;
}

void btbg_monstersoul::on_alarm(int n) {
    // Once triggered, the alarm is not set again, so the trembling stops. Until then the soul
    // jumps around (320, 180) every 2 frames, wherever it was created.
    if (n != 0 || triggered != 0) return;
    x = 320 + engine::rng().random_range(-2, 2);
    y = 180 + engine::rng().random_range(-2, 2);
    alarm[0] = 2;
}

void btbg_monstersoul::on_animation_end() {
    if (triggered == 0) return;
    // The animation loops until triggered, then plays out and freezes on its last frame.
    image_speed = 0;
    image_index = image_number() - 1;
}

// ---------------------------------------------------------------- falling bones and embers

void btbg_bones::on_create() {
    sprite_index = engine::sprite_number("spr_btbg_bones");
    set_direction(270);
    set_speed(engine::rng().random_range(1, 5));
    image_xscale = image_yscale = engine::rng().random_range(0.6, 0.8);
}

void btbg_bones::on_step() {
    image_angle += 0.5;
    if (y > 640) engine::rt().destroy(this);
}

void btbg_borvak_particle::on_create() {
    sprite_index = engine::sprite_number("spr_btbg_borvak_particle");
    image_speed = 0;
    // Picks frame 0 or 1, which the zero image_speed then holds.
    image_index = engine::rng().irandom(1);
    image_xscale = image_yscale = 2;
    set_direction(90 + engine::rng().random_range(-12, 12));
    set_speed(engine::rng().random_range(1, 2.5));
}

void btbg_borvak_particle::on_step() {
    // From alpha 1 the fade takes about 250 steps, in which an ember covers some 250 to 625 px, so
    // a fast one may leave at the top first.
    image_alpha -= 0.004;
    if (image_alpha <= 0 || y < -20) engine::rt().destroy(this);
}

// ---------------------------------------------------------------- the trapezoid

void btbg_square::on_create() {
    sprite_index = engine::sprite_number("spr_pixel");
}

void btbg_square::on_step() {
    // At a horizontal scale of 20 the half-widths have reached 480 px at the top and 800 px at the
    // bottom.
    if (image_xscale > 20) engine::rt().destroy(this);
}

void btbg_square::on_draw() {
    float top = static_cast<float>(24 * image_xscale),
          bottom = static_cast<float>(40 * image_xscale);
    float half_h = static_cast<float>(32 * image_yscale), a = static_cast<float>(image_alpha);
    float cx = static_cast<float>(x), cy = static_cast<float>(y);
    // A strip needs its corners in zigzag order, top pair then bottom pair; going round the
    // outline would fold the shape over itself.
    const gfx::Vertex corners[] = {{cx - top, cy - half_h, 0, 0, gfx::kBlack, a},
                                   {cx + top, cy - half_h, 1, 0, gfx::kBlack, a},
                                   {cx - bottom, cy + half_h, 0, 1, gfx::kBlack, a},
                                   {cx + bottom, cy + half_h, 1, 1, gfx::kBlack, a}};
    gfx::draw_primitive_sprite(gfx::Primitive::TriangleStrip, corners, sprite_index, 0);
}
