/*
 * Sets up a wall object that stands on a still sprite frame, and offers a C++ function and a
 * by-name script that both place one at the same fixed depth.
 */
#include "battle/block_purple.h"

#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(block_purple, 1700);

namespace {
constexpr double kDepth = -800;
}

void block_purple::on_create() {
    sprite_index = engine::sprite_number("spr_block_purple");
    image_speed = 0;
    block_enabled = 1;
    pushSoulDirection = 270;
}

block_purple* cr_purb(double x, double y, double xscale, double yscale) {
    auto* wall = engine::rt().create_at_depth<block_purple>(x, y, kDepth);
    wall->image_xscale = xscale;
    wall->image_yscale = yscale;
    return wall;
}

// ---- by name ----
WYRD_SCRIPT(cr_purb) {
    // Scales left out of a by-name call fall back to 1, the unscaled size.
    block_purple* wall = cr_purb(a.number(0), a.number(1), a.number(2, 1), a.number(3, 1));
    return static_cast<double>(wall->id());
}
