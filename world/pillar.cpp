/*
 * Adds a fixed sprite and a depth computed once, at creation, to the block's own setup.
 */
#include "world/pillar.h"

#include "assets/asset_ids.h"
#include "world/char.h"

WYRD_REGISTER_OBJECT(pillar, 1348);

void pillar::on_create() {
    block::on_create();
    sprite_index = spr_pillar;
    image_speed = 0;
    depth = Char_DepthAt(y);  // it never moves
}
