/*
 * Registers the wall slab and holds its sprite on one still frame.
 */
#include "encounters/hg_borvak/obj_wall.h"

#include "assets/asset_ids.h"

WYRD_REGISTER_OBJECT(obj_wall, 2604);

void obj_wall::on_create() {
    sprite_index = spr_HGB_wall;
    image_speed = 0;
}
