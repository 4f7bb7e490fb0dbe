#pragma once
// How the runtime opens and closes the drawing passes of one frame.

#include <string>

namespace engine::gfx {

struct ViewState {
    bool enabled = true;
    bool visible = true;
    double x = 0, y = 0, width = 640, height = 480, angle = 0;
    double port_x = 0, port_y = 0, port_width = 640, port_height = 480;
};

void begin_frame();
// Room layer: the application surface, seen through view 0.
void begin_room_pass(const ViewState& view);
// Post-draw: the window, in window pixels. When the engine still presents the
// application surface itself, it is drawn letterboxed first.
void begin_window_pass();
// The 640×480 GUI layer, mapped onto the window.
void begin_gui_pass();
// Presents the frame.
void end_frame();
// The last presented frame as a PNG; false without a picture (headless) or when writing fails.
bool save_screenshot(const std::string& path);

}  // namespace engine::gfx
