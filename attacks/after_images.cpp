/*
 * Fading trails of light, plus a marker that stays on the soul. scrDrawShadow keeps nothing
 * between calls and paints from positions its caller holds. Each spear object carries its own
 * alpha, lowers it every step and destroys itself once it reaches zero, so a creator only fills in
 * the fields.
 */
#include "attacks/after_images.h"

#include "battle/battle_soul.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(spearafter0, 1530);
WYRD_REGISTER_OBJECT(spearafter1, 1531);
WYRD_REGISTER_OBJECT(zy_fatsoul, 1532);

namespace gfx = engine::gfx;

namespace {
// From the starting alpha of 0.5, twelve steps leave 0.02 and the thirteenth goes below zero, so
// an after-image lasts 13 steps.
constexpr double kSpearFade = 0.04;
}

void scrDrawShadow(const engine::Instance& self, int count, std::span<const double> positions) {
    // Both numbers of a pair must exist: 5 values with a count of 4 draw two copies, at alpha 1
    // and 0.75. A count of 0 never reaches the division.
    for (int i = 0; i < count && 2 * static_cast<size_t>(i) + 1 < positions.size(); ++i)
        gfx::draw_sprite_ext(self.sprite_index, self.image_index, positions[2 * i],
                             positions[2 * i + 1], self.image_xscale, self.image_yscale,
                             self.image_angle, self.image_blend,
                             1 - static_cast<double>(i) / count);
}

void spearafter0::on_create() {
    image_alpha = 0.5;
}

void spearafter0::on_step() {
    image_alpha -= kSpearFade;
    if (image_alpha <= 0) engine::rt().destroy(this);
}

void spearafter0::on_draw() {
    int c = static_cast<int>(color);
    float a = static_cast<float>(image_alpha);
    const gfx::Vertex wedge[] = {
        {static_cast<float>(originx), static_cast<float>(originy), 0, 0, c, a},
        {static_cast<float>(outx), static_cast<float>(outy), 0, 0, c, 0},
        {static_cast<float>(outx2), static_cast<float>(outy2), 0, 0, c, 0}};
    // The blend mode outlasts this call, so it is put back to normal before other objects draw.
    gfx::set_blend_mode(gfx::BlendMode::Add);
    gfx::draw_primitive(gfx::Primitive::TriangleList, wedge);
    gfx::set_blend_mode(gfx::BlendMode::Normal);
}

void spearafter1::on_create() {
    sprite_index = engine::sprite_number("spr_borvakspear_0");
    image_xscale = image_yscale = 2;
}

void spearafter1::on_step() {
    alpha -= kSpearFade;
    if (alpha <= 0) engine::rt().destroy(this);
}

void spearafter1::on_draw() {
    gfx::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, angle,
                         static_cast<int>(color), alpha);
}

void zy_fatsoul::on_create() {
    sprite_index = engine::sprite_number("spr_zy_fatsoul");
    image_xscale = image_yscale = 10;
    visible = false;
}

void zy_fatsoul::on_step() {
    // With no soul present the marker keeps its last position.
    if (battle_soul* soul = Battle_GetSoulInstance()) x = soul->x, y = soul->y;
}
