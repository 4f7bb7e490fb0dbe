// The runtime's view of a frame, and the GUI layer's place in the window.
#include "engine/gfx/backend.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/frame.h"
#include "engine/gfx/frame_state.h"
#include "engine/gfx/surfaces.h"

namespace engine::gfx {

void begin_frame() {
    frame_state().begin_frame();
}
void begin_room_pass(const ViewState& view, int background) {
    frame_state().begin_room_pass(view, background);
}
void begin_window_pass() {
    frame_state().begin_window_pass();
}
void begin_gui_pass() {
    frame_state().begin_gui_pass();
}
void end_frame() {
    frame_state().end_frame();
}
bool save_screenshot(const std::string& path) {
    return backend().save_screenshot(path);
}

// The four numbers are packed in the order the placement takes them: position first, then scale.
void set_game_image_placement(double x, double y, double xscale, double yscale) {
    frame_state().set_game_image_placement({x, y, xscale, yscale});
}
Placement game_image_placement() {
    return frame_state().game_image_placement();
}

std::uint64_t draw_call_count() {
    return backend().draw_calls();
}
void set_one_draw_call_per_draw(bool on) {
    backend().set_one_call_per_draw(on);
}

void finish_gpu_work() {
    backend().finish();
}

void warm_up_gpu() {
    backend().warm_up();
}

void finish_gpu_warm_up() {
    backend().finish_warm_up();
}

void set_frame_presented_hook(std::function<void()> hook) {
    frame_state().set_presented_hook(std::move(hook));
}

// The scales come first here but last in the mapping: a call with (2, 2, 10, 20) passes on {10,
// 20, 2, 2}.
void display_set_gui_maximize(double xs, double ys, double xo, double yo) {
    frame_state().set_gui_mapping({xo, yo, xs, ys});
}
// The GUI size stays 640×480 whatever mapping was set, the same size a table reset gives the
// application surface.
double display_get_gui_width() {
    return 640;
}
double display_get_gui_height() {
    return 480;
}

void reset_drawing() {
    draw_state() = DrawState{};
    surfaces().reset();
    // The table's reset has just freed surface 0 and made it again under the same number, so the
    // frame state is told after the new one is in place. Telling it earlier would announce a
    // change that had not happened yet.
    frame_state().surface_changed(SurfaceTable::kApplication);
    frame_state().set_app_surface_drawn(true);
    frame_state().set_gui_mapping({});
}

}  // namespace engine::gfx
