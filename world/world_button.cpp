/*
 * Changes room on a left press, provided the button overlaps a `mouse` instance at that step.
 */
#include "world/world_button.h"

#include "assets/asset_ids.h"
#include "core/touch_controls.h"
#include "engine/input/input.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(world_button, 1345);

void world_button::on_create() {
    sprite_index = spr_world_button;
    image_speed = 0;
}

void world_button::on_step() {
    if (!engine::input::mouse_pressed(engine::input::kMouseLeft)) return;
    // The hit test uses instances, not pointer coordinates, so without a `mouse` in the room
    // clicks do nothing.
    if (engine::instance_place(*this, x, y, mouse::type_number()))
        engine::rt().goto_room(static_cast<int>(room_id));
}
