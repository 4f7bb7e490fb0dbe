/*
 * Gives battle code lookups by name or id, along with shared sound, soul and text drawing calls.
 * Nothing is kept between calls; the work goes to the engine's registries, runtime and drawing
 * state.
 */
#include "battle/battle_util.h"

#include <cmath>

#include "battle/battle_soul.h"
#include "core/helpers.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

namespace battle_util {

// Values from kFirstInstanceId up are taken as instance ids and replaced by their object type;
// lower ones are type numbers already. An id without a live instance, or without a runtime,
// belongs to no family.
bool is_of_family(double value, int base) {
    double object = value;
    if (value >= engine::kFirstInstanceId) {
        engine::Instance* inst = engine::has_runtime()
                                     ? engine::rt().find(static_cast<engine::InstanceId>(value))
                                     : nullptr;
        if (!inst) return false;
        object = inst->object_index();
    }
    // The range test comes before the cast to int and, being negated, also turns away NaN.
    // Fractions fail the floor test.
    if (!(object >= 0 && object < engine::kFirstInstanceId) || object != std::floor(object) ||
        !engine::ObjectRegistry::get().exists(static_cast<int>(object)))
        return false;
    return object == base || Object_GetBaseParent(object) == base;
}

int object_named(std::string_view name) {
    const engine::ObjectType* type = engine::ObjectRegistry::get().find(name);
    return type ? type->number : -1;
}

int play_sound(std::string_view name) {
    return engine::audio::play_sound(engine::sound_number(name), 1, false);
}

void move_souls(double x, double y) {
    engine::rt().with<battle_soul>([&](battle_soul& soul) { soul.x = x, soul.y = y; });
}

void draw_overlay_text(std::initializer_list<TextCell> cells) {
    namespace gfx = engine::gfx;
    // Font, colour, alpha and alignment are all set here, so the result does not depend on what
    // was drawn before; they stay set afterwards.
    gfx::set_font(engine::font_number("font_mars_needs_cunnilingus"));
    gfx::set_color(gfx::kWhite);
    gfx::set_alpha(1);
    gfx::set_halign(gfx::HAlign::Left);
    gfx::set_valign(gfx::VAlign::Top);
    for (const TextCell& cell : cells) gfx::draw_text(cell.x, cell.y, cell.text);
}

}  // namespace battle_util
