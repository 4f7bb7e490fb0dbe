/*
 * Selects Shader1 once at creation, then feeds it a running clock at each step.
 */
#include "encounters/king/shader_borvak.h"

#include <span>

#include "assets/asset_ids.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(shader_borvak, 2005);

namespace gfx = engine::gfx;

void shader_borvak::on_create() {
    gfx::shader_set(Shader1);
}

void shader_borvak::on_step() {
    const float seconds = static_cast<float>(time);
    // Sent before the clock advances, so the first step passes 0.
    gfx::shader_set_uniform_f(gfx::shader_get_uniform(Shader1, "time"),
                              std::span<const float>(&seconds, 1));
    time += 1 / engine::rt().room_speed();
}
