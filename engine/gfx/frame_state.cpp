#include "engine/gfx/frame_state.h"

#include <algorithm>
#include <cmath>

#include "engine/data/image.h"
#include "engine/gfx/device.h"
#include "engine/gfx/surfaces.h"
#include "engine/gfx/warm_up.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace engine::gfx {

FrameState& frame_state() {
    static FrameState s;
    return s;
}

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
    if (device()) device()->renderer.flush();
    pass_ = Pass::Room;
    targets_.clear();
    view_ = view;
    room_to_pixels_ = room_transform();
    apply_target();
    if (!device()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces().find(SurfaceTable::kApplication)->framebuffer);
    clear_bound_framebuffer(background, 1);
}

Placement letterbox(double image_width, double image_height, double width, double height) {
    double f = std::min(width / image_width, height / image_height);
    return {(width - image_width * f) / 2, (height - image_height * f) / 2, f, f};
}

// Screen pixels (the window's size as the game sets it) to the target the window pass draws in:
// the screen image as it is, or the window itself with the screen letterboxed in it.
Affine FrameState::screen_to_target() const {
    return Affine::translate(present_.x, present_.y).after(Affine::scale(present_.xscale, present_.yscale));
}

// A straight copy: the game's blend and shader play no part, and nothing is blended.
void FrameState::present_application_surface() {
    const Surface* app = surfaces().find(SurfaceTable::kApplication);
    Placement p = letterbox(app->width, app->height, window::width(), window::height());
    set_game_image_placement(p);
    if (!device() || !app->framebuffer || !screen_.exists()) return;
    device()->renderer.flush();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const Affine to_target = screen_to_target();
    to_target.apply(p.x, p.y, x1, y1);
    to_target.apply(p.x + app->width * p.xscale, p.y + app->height * p.yscale, x2, y2);
    if (screen_.window) y1 = screen_.height - y1, y2 = screen_.height - y2;
    auto px = [](double v) { return static_cast<GLint>(std::lround(v)); };
    glBindFramebuffer(GL_READ_FRAMEBUFFER, app->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen_.framebuffer);
    glBlitFramebuffer(0, 0, app->width, app->height, px(x1), px(y1), px(x2), px(y2),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Shown in a window, the window and GUI passes draw straight into it, the screen scaled to fit
// its real size and centred with black bars, as a window the player has resized needs. Otherwise
// they draw into the screen image, which nothing shows but screenshots.
void FrameState::begin_window_pass() {
    if (device()) device()->renderer.flush();
    pass_ = Pass::Window;
    targets_.clear();
    if (Device* d = device()) {
        if (d->host.shown) {
            use_window(*d);
        } else {
            ensure_screen(window::width(), window::height());
            present_ = {};
        }
        glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
        glViewport(0, 0, screen_.width, screen_.height);
        if (!(app_drawn_ && application_surface_fills_screen())) clear_bound_framebuffer(0, 1);
        update_pointer_mapping();
    }
    apply_target();
    if (app_drawn_) present_application_surface();
}

// The application surface, presented by the engine, covers every pixel the window pass draws in:
// it is as large as the screen, and the screen sits in the window without bars.
bool FrameState::application_surface_fills_screen() const {
    const Surface* app = surfaces().find(SurfaceTable::kApplication);
    const bool no_bars = !screen_.window || (present_.x == 0 && present_.y == 0 && present_.xscale == 1 &&
                                             present_.yscale == 1 && screen_.width == window::width() &&
                                             screen_.height == window::height());
    return no_bars && app->width == window::width() && app->height == window::height();
}

void FrameState::use_window(Device& d) {
    int dw = window::width(), dh = window::height();
    if (d.host.drawable_size) d.host.drawable_size(dw, dh);
    if (!screen_.window) release_screen();
    screen_ = {0, 0, std::max(1, dw), std::max(1, dh), true};
    present_ = letterbox(window::width(), window::height(), screen_.width, screen_.height);
    auto px = [](double v) { return static_cast<int>(std::lround(v)); };
    const double w = window::width() * present_.xscale, h = window::height() * present_.yscale;
    screen_.box_x = px(present_.x);
    screen_.box_y = screen_.height - px(present_.y + h);
    screen_.box_width = px(present_.x + w) - screen_.box_x;
    screen_.box_height = px(present_.y + h) - px(present_.y);
}

void FrameState::begin_gui_pass() {
    pass_ = Pass::Gui;
    targets_.clear();
    apply_target();
}

void FrameState::end_frame() {
    pass_ = Pass::None;
    targets_.clear();
    Device* d = device();
    if (!d) return;
    d->renderer.flush();
    apply_target();
    if (!screen_.exists()) return;
    if (screen_.window) {
        if (d->host.swap) d->host.swap();
    } else {
        glFlush();  // what a swap would do: the frame's work starts now and does not pile up
    }
    presented_ = true;
    if (presented_hook_) presented_hook_();
    warm_up().finish_when_done();
}

bool FrameState::has_target() const {
    return !targets_.empty() || pass_ != Pass::None;
}

void FrameState::apply_target() {
    Device* d = device();
    if (!d) return;
    while (!targets_.empty() && !surfaces().find(targets_.back())) targets_.pop_back();
    if (!targets_.empty()) {
        d->renderer.set_target(surfaces().find(targets_.back())->target(), {});
        return;
    }
    switch (pass_) {
        case Pass::Room:
            d->renderer.set_target(surfaces().find(SurfaceTable::kApplication)->target(),
                                   room_to_pixels_);
            break;
        case Pass::Window:
            d->renderer.set_target(screen_, screen_to_target());
            break;
        case Pass::Gui:
            d->renderer.set_target(screen_, screen_to_target()
                                                .after(Affine::translate(gui_.x, gui_.y))
                                                .after(Affine::scale(gui_.xscale, gui_.yscale)));
            break;
        case Pass::None:
            d->renderer.set_target({}, {});
            break;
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
    if (device())
        device()->renderer.set_target({}, {});  // forget the old framebuffer before the new one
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
    m.gui_offset_x = present_.x + gui_.x * present_.xscale, m.gui_offset_y = present_.y + gui_.y * present_.yscale;
    double port_w = view_.port_width > 0 ? view_.port_width : app->width;
    double port_h = view_.port_height > 0 ? view_.port_height : app->height;
    m.game_scale_x = game_image_.xscale * present_.xscale * app->width / port_w;
    m.game_scale_y = game_image_.yscale * present_.yscale * app->height / port_h;
    m.game_offset_x = present_.x + game_image_.x * present_.xscale - view_.port_x * m.game_scale_x;
    m.game_offset_y = present_.y + game_image_.y * present_.yscale - view_.port_y * m.game_scale_y;
    input::set_pointer_mapping(m);
}

void FrameState::ensure_screen(int width, int height) {
    width = std::max(1, width), height = std::max(1, height);
    if (screen_.framebuffer && screen_.width == width && screen_.height == height) return;
    if (screen_.window) screen_ = {};
    release_screen();
    screen_.width = width, screen_.height = height;
    glGenTextures(1, &screen_.texture);
    glBindTexture(GL_TEXTURE_2D, screen_.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &screen_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen_.texture, 0);
    presented_ = false;
}

void FrameState::release_screen() {
    if (!device() || !screen_.framebuffer) {
        if (device() && screen_.window) device()->renderer.set_target({}, {});
        screen_ = {};
        return;
    }
    device()->renderer.set_target({}, {});
    glDeleteFramebuffers(1, &screen_.framebuffer);
    glDeleteTextures(1, &screen_.texture);
    screen_ = {};
    presented_ = false;
}

void FrameState::device_opened() {
    presented_ = false;
    apply_target();
}

void FrameState::device_closing() {
    release_screen();
    targets_.clear();
    pass_ = Pass::None;
}

bool FrameState::save_screenshot(const std::string& path) {
    if (!device() || !presented_ || !screen_.framebuffer) return false;  // a shown window keeps none
    device()->renderer.flush();
    std::vector<std::uint8_t> rgba(static_cast<size_t>(screen_.width) * screen_.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screen_.width, screen_.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
    return save_png(path, screen_.width, screen_.height, rgba);
}

}  // namespace engine::gfx
