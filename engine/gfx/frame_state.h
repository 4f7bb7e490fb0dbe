#pragma once
// Where drawing goes within a frame: the pass that is open, the surface target stack on top of
// it, and how each target's coordinates become its pixels. It also keeps where the game image
// sits in the window, so the input module can map the pointer onto the GUI layer and the room.

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/frame.h"
#include "engine/gfx/transform.h"

namespace engine::gfx {

enum class Pass { None, Room, Window, Gui };

class FrameState {
public:
    void begin_frame();
    void begin_room_pass(const ViewState& view, int background);
    void begin_window_pass();
    void begin_gui_pass();
    void end_frame();

    bool push_target(int surface);
    bool pop_target();
    // A surface went away or changed size: it leaves the stack and the target is applied afresh.
    void surface_changed(int surface);
    int current_surface_target() const { return targets_.empty() ? -1 : targets_.back(); }
    Pass pass() const { return pass_; }
    // False when draws would go nowhere (outside the passes, with no surface target).
    bool has_target() const { return !targets_.empty() || pass_ != Pass::None; }
    void apply_target();
    // Out of every pass, with no surface target: before and after the backend changes.
    void leave_passes();

    void set_gui_mapping(const Placement& p);
    void set_game_image_placement(const Placement& p);
    const Placement& game_image_placement() const { return game_image_; }
    void set_app_surface_drawn(bool on) { app_drawn_ = on; }
    bool app_surface_drawn() const { return app_drawn_; }

    void set_presented_hook(std::function<void()> hook) { presented_hook_ = std::move(hook); }

private:
    void present_application_surface();
    Affine screen_to_target() const;
    void update_pointer_mapping();
    Affine room_transform() const;

    Pass pass_ = Pass::None;
    std::vector<int> targets_;
    ViewState view_;
    Affine room_to_pixels_;  // worked out once a room pass, as every return from a surface needs it
    Placement gui_, game_image_;
    Placement present_;  // where the screen sits in what the window pass draws in
    bool app_drawn_ = true;
    std::function<void()> presented_hook_;
};

// Inline, as every drawing call asks it whether there is a target.
inline FrameState& frame_state() {
    static FrameState s;
    return s;
}

// An image scaled to fit an area, keeping its aspect, and centred in it.
Placement letterbox(double image_width, double image_height, double width, double height);

}  // namespace engine::gfx
