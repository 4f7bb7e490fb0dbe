#pragma once
// How the runtime opens and closes the drawing passes of one frame.

#include <cstdint>
#include <functional>
#include <string>

namespace engine::gfx {

struct ViewState {
    bool enabled = true;
    bool visible = true;
    double x = 0, y = 0, width = 640, height = 480, angle = 0;
    double port_x = 0, port_y = 0, port_width = 640, port_height = 480;
};

void begin_frame();
// Room layer: the application surface, cleared to the room's background colour,
// seen through view 0, which fills the whole surface (its port only scales the pointer).
void begin_room_pass(const ViewState& view, int background = 0);
// Post-draw: the window, in window pixels. When the engine still presents the
// application surface itself, it is drawn letterboxed first.
void begin_window_pass();
// The 640×480 GUI layer, mapped onto the window.
void begin_gui_pass();
// Presents the frame.
void end_frame();
// The last presented frame as a PNG; false without a picture (headless) or when writing fails.
bool save_screenshot(const std::string& path);

// Where the game image (the application surface) sits in the window, for the
// pointer. Drawing the application surface unturned in post-draw sets it too.
struct Placement {
    double x = 0, y = 0, xscale = 1, yscale = 1;
};
void set_game_image_placement(double x, double y, double xscale, double yscale);
Placement game_image_placement();

// GPU draw calls made since the backend was installed (0 headless).
std::uint64_t draw_call_count();
// Sends every drawing call to the GPU on its own: the unbatched path, for comparison.
void set_one_draw_call_per_draw(bool on);
// Waits until the GPU has drawn everything sent so far, so that timings are honest.
void finish_gpu_work();
// Readies the GPU, on a thread of its own, for every kind of draw to come: uploads the asset
// pages and has the software renderer compile its code for every draw state, so that no frame
// waits long for either. A game asks for it as its first screens show.
void warm_up_gpu();
// Waits until the warm-up has done all it was given (tests that draw only then).
void finish_gpu_warm_up();
// Called as each frame is presented (benchmarks time frames from one to the next); an empty
// function removes it.
void set_frame_presented_hook(std::function<void()> hook);

// Draw state, surfaces and the GUI mapping as at start (tests; a restart).
void reset_drawing();

}  // namespace engine::gfx
