/*
 * Builds draw records and appends them to the shared draw state's log; log_draw does not test the
 * switch itself, so callers ask logging() first.
 */
#include "engine/gfx/draw_log.h"

#include "engine/gfx/frame_state.h"

namespace engine::gfx {

DrawRecord make_record(const char* op, int asset, double x, double y) {
    DrawRecord r;
    r.op = op, r.asset = asset, r.x = x, r.y = y;
    return r;
}

void log_draw(DrawRecord r) {
    r.target = frame_state().current_surface_target();
    draw_state().log.push_back(std::move(r));
}

void draw_log_enable(bool on) {
    draw_state().log_on = on;
}
const std::vector<DrawRecord>& draw_log() {
    return draw_state().log;
}
void draw_log_clear() {
    draw_state().log.clear();
}

}  // namespace engine::gfx
