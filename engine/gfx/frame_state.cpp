#include "engine/gfx/frame_state.h"

#include <algorithm>

#include "engine/gfx/backend.h"
#include "engine/gfx/surfaces.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace engine::gfx {

void FrameState::begin_frame() {
    targets_.clear();
    pass_ = Pass::None;
    apply_target();
}

Affine FrameState::room_transform() const {
    const Surface* app = surfaces().find(SurfaceTable::kApplication);
    if (!view_.enabled || !view_.visible || view_.width <= 0 || view_.height <= 0) return {};
    double hw = view_.width / 2, hh = view_.height / 2;
    // A view turned by its angle shows the room turned the other way about the view's centre.
    Affine to_view = Affine::translate(hw, hh)
                         .after(Affine::rotate_degrees(-view_.angle))
                         .after(Affine::translate(-(view_.x + hw), -(view_.y + hh)));
    return Affine::scale(app->width / view_.width, app->height / view_.height).after(to_view);
}

void FrameState::begin_room_pass(const ViewState& view, int background) {
    pass_ = Pass::Room;
    targets_.clear();
    view_ = view;
    room_to_pixels_ = room_transform();
    apply_target();
    backend().clear(background, 1);
}

Placement letterbox(double image_width, double image_height, double width, double height) {
    double f = std::min(width / image_width, height / image_height);
    return {(width - image_width * f) / 2, (height - image_height * f) / 2, f, f};
}

// Screen pixels (the window's size as the game sets it) to the target the window pass draws in:
// the screen image as it is, or a shown window with the screen letterboxed in it.
Affine FrameState::screen_to_target() const {
    return Affine::translate(present_.x, present_.y)
        .after(Affine::scale(present_.xscale, present_.yscale));
}

void FrameState::present_application_surface() {
    const Surface* app = surfaces().find(SurfaceTable::kApplication);
    Placement p = letterbox(app->width, app->height, window::width(), window::height());
    set_game_image_placement(p);
    backend().present_surface(SurfaceTable::kApplication, p);
}

void FrameState::begin_window_pass() {
    pass_ = Pass::Window;
    targets_.clear();
    present_ = backend().begin_screen();
    update_pointer_mapping();
    apply_target();
    if (app_drawn_) present_application_surface();
}

void FrameState::begin_gui_pass() {
    pass_ = Pass::Gui;
    targets_.clear();
    apply_target();
}

void FrameState::end_frame() {
    leave_passes();
    if (backend().end_frame() && presented_hook_) presented_hook_();
}

void FrameState::leave_passes() {
    pass_ = Pass::None;
    targets_.clear();
    apply_target();
}

void FrameState::apply_target() {
    if (!targets_.empty()) {  // freed surfaces have left the stack (surface_changed)
        backend().set_target({Target::Kind::Surface, targets_.back()}, {});
        return;
    }
    switch (pass_) {
        case Pass::Room:
            backend().set_target({Target::Kind::Surface, SurfaceTable::kApplication},
                                 room_to_pixels_);
            break;
        case Pass::Window: backend().set_target({Target::Kind::Screen}, screen_to_target()); break;
        case Pass::Gui:
            backend().set_target({Target::Kind::Screen},
                                 screen_to_target()
                                     .after(Affine::translate(gui_.x, gui_.y))
                                     .after(Affine::scale(gui_.xscale, gui_.yscale)));
            break;
        case Pass::None: backend().set_target({}, {}); break;
    }
}

bool FrameState::push_target(int surface) {
    if (!surfaces().find(surface)) return false;
    targets_.push_back(surface);
    apply_target();
    return true;
}

bool FrameState::pop_target() {
    if (targets_.empty()) return false;
    targets_.pop_back();
    apply_target();
    return true;
}

void FrameState::surface_changed(int surface) {
    if (surface == SurfaceTable::kApplication) room_to_pixels_ = room_transform();
    std::erase_if(targets_, [](int s) { return !surfaces().find(s); });
    backend().set_target({}, {});  // forget the old pixels before the new ones
    apply_target();
}

void FrameState::set_gui_mapping(const Placement& p) {
    gui_ = p;
    if (pass_ == Pass::Gui) apply_target();
    update_pointer_mapping();
}

void FrameState::set_game_image_placement(const Placement& p) {
    game_image_ = p;
    update_pointer_mapping();
}

// Window pixels → the view's port, as the input module reads them (the view fills the
// application surface, whatever its port says).
void FrameState::update_pointer_mapping() {
    const Surface* app = surfaces().find(SurfaceTable::kApplication);
    input::PointerMapping m;
    // The pointer is in the window's pixels, where the screen may sit letterboxed.
    m.gui_scale_x = gui_.xscale * present_.xscale, m.gui_scale_y = gui_.yscale * present_.yscale;
    m.gui_offset_x = present_.x + gui_.x * present_.xscale,
    m.gui_offset_y = present_.y + gui_.y * present_.yscale;
    double port_w = view_.port_width > 0 ? view_.port_width : app->width;
    double port_h = view_.port_height > 0 ? view_.port_height : app->height;
    m.game_scale_x = game_image_.xscale * present_.xscale * app->width / port_w;
    m.game_scale_y = game_image_.yscale * present_.yscale * app->height / port_h;
    m.game_offset_x = present_.x + game_image_.x * present_.xscale - view_.port_x * m.game_scale_x;
    m.game_offset_y = present_.y + game_image_.y * present_.yscale - view_.port_y * m.game_scale_y;
    input::set_pointer_mapping(m);
}

}  // namespace engine::gfx
