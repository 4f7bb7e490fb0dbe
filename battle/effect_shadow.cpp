/*
 * Copies the look of another instance into a new one, which then fades at a growing rate and
 * destroys itself.
 */
#include "battle/effect_shadow.h"

#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(effect_shadow, 1705);

void effect_shadow::on_create() {
    _fade = 0;
    _sped = 0.05;
    image_speed = 0;  // it keeps the frame it was given
}

void effect_shadow::on_step() {
    // The loss is applied before it grows, so the first step costs nothing: from alpha 1 with
    // _sped 0.05 it runs 1, 0.95, 0.85, 0.7, 0.5, 0.25 and ends on the seventh step.
    image_alpha -= _fade;
    _fade += _sped;
    if (image_alpha <= 0) engine::rt().destroy(this);
}

effect_shadow* effect_shadow_of(const engine::Instance& source, double depth, double sped) {
    auto* shadow = engine::rt().create_at_depth<effect_shadow>(source.x, source.y, depth);
    shadow->sprite_index = source.sprite_index;
    shadow->image_index = source.image_index;
    shadow->image_xscale = source.image_xscale;
    shadow->image_yscale = source.image_yscale;
    shadow->image_angle = source.image_angle;
    shadow->image_blend = source.image_blend;
    shadow->_sped = sped;
    return shadow;
}
