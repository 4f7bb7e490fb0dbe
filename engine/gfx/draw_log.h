#pragma once
// Recording what was drawn, for headless tests; costs nothing while the log is off.

#include "engine/gfx/draw.h"
#include "engine/gfx/draw_state.h"

namespace engine::gfx {

inline bool logging() {
    return draw_state().log_on;
}
DrawRecord make_record(const char* op, int asset, double x, double y);
void log_draw(DrawRecord r);

}  // namespace engine::gfx
