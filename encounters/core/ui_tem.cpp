#include "encounters/core/ui_tem.h"

#include "assets/asset_ids.h"
#include "encounters/core/enemy_vxtneo.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(ui_tem, 2762);

namespace {

namespace gfx = engine::gfx;

constexpr double kScale = 3;
// The mercury's strip in frame 1 of the picture: 3 px wide at source x 29, its foot at source
// y 51, 0.43 px of the picture a degree.
constexpr double kStripX = 29, kStripW = 3, kStripFoot = 51, kPxPerDegree = 0.43;

}  // namespace

void ui_tem::on_step() {
    if (!the_core()) engine::rt().destroy(this);
}

void ui_tem::on_draw() {
    const enemy_VXTNEO* core = the_core();
    if (!core) return;
    gfx::draw_sprite_ext(spr_tem, 0, x, y, kScale, kScale, 0, gfx::kWhite, 1);
    const double h = kPxPerDegree * core->tem;
    if (h <= 0) return;
    gfx::draw_sprite_part_ext(spr_tem, 1, kStripX, kStripFoot - h, kStripW, h, x - 6,
                              y - kScale * h - 7, kScale, kScale, gfx::kWhite, 1);
}
