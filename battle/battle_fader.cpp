/*
 * Fills a 640 by 480 rectangle at the camera's corner with the current colour and alpha, then sets
 * white and full alpha again for what draws next.
 */
#include "battle/battle_fader.h"

#include "core/camera.h"
#include "engine/gfx/draw.h"

WYRD_REGISTER_OBJECT(battle_fader, 179);

void battle_fader::on_create() {
    depth = DEPTH_FADER;
    color = 0;
    alpha = 0;
}

void battle_fader::on_draw() {
    namespace gfx = engine::gfx;
    camera* cam = the_camera();
    double left = cam ? cam->x : 0, top = cam ? cam->y : 0;
    gfx::set_color(static_cast<int>(color));
    gfx::set_alpha(alpha);
    gfx::draw_rectangle(left, top, left + 640, top + 480, false);
    gfx::set_color(gfx::kWhite);
    gfx::set_alpha(1);
}
