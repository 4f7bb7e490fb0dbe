/*
 * Keeps the target that passes draw in, either the window's framebuffer 0 or an image owned here,
 * and copies surfaces onto it. begin() chooses the target again for each pass and leaves a clear
 * owing, which the first use settles through clear_if_pending() or a covering present() cancels.
 * show() then ends the frame and sets the flag without which save() refuses.
 */
#include "engine/gfx/gl_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/data/image.h"
#include "engine/gfx/frame_state.h"
#include "engine/platform/window.h"

namespace engine::gfx {
namespace {

int whole_pixels(double v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

Placement GlScreen::begin() {
    if (host_.shown) {
        use_window();
    } else {
        use_image(window::width(), window::height());
        present_ = {};
    }
    clear_pending_ = true;
    return present_;
}

void GlScreen::use_window() {
    int dw = window::width(), dh = window::height();
    if (host_.drawable_size) host_.drawable_size(dw, dh);
    // An image left from an offscreen pass must go before target_ is overwritten, or its
    // framebuffer would leak.
    if (!target_.window) release_image();
    target_ = {0, 0, std::max(1, dw), std::max(1, dh), true};
    present_ = letterbox(window::width(), window::height(), target_.width, target_.height);
    const double w = window::width() * present_.xscale, h = window::height() * present_.yscale;
    target_.box_x = whole_pixels(present_.x);
    // GL counts window rows from the bottom, so the box starts at its lower edge: height 800 with
    // the edge 700 down gives 100.
    target_.box_y = target_.height - whole_pixels(present_.y + h);
    // The difference of rounded edges, not a rounded width: x 10.5 and w 100.5 give 111 - 11 =
    // 100, where rounding w gives 101.
    target_.box_width = whole_pixels(present_.x + w) - target_.box_x;
    target_.box_height = whole_pixels(present_.y + h) - whole_pixels(present_.y);
}

void GlScreen::use_image(int width, int height) {
    width = std::max(1, width), height = std::max(1, height);
    // Sizes are clamped first, so a window of 0 still matches its 1-pixel image and keeps it.
    if (target_.framebuffer && target_.width == width && target_.height == height) return;
    release_image();
    target_ = make_gl_target(width, height);
}

void GlScreen::release_image() {
    if (target_.framebuffer) release_gl_target(target_);
    target_ = {};
    presented_ = false;
}

void GlScreen::clear_now() {
    clear_pending_ = false;
    if (target_.exists()) clear_gl_target(target_, 0, 1, false);
}

void GlScreen::present(const GlTarget& from, const Placement& at) {
    if (!from.framebuffer || !target_.exists()) return;
    const Affine to_target = Affine::translate(present_.x, present_.y)
                                 .after(Affine::scale(present_.xscale, present_.yscale));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    to_target.apply(at.x, at.y, x1, y1);
    to_target.apply(at.x + from.width * at.xscale, at.y + from.height * at.yscale, x2, y2);
    // Window rows run upwards, so the copy is flipped: a full-height surface gets t = height and b
    // = 0. Hence the min and max in the test for cover.
    if (target_.window) y1 = target_.height - y1, y2 = target_.height - y2;
    const int l = whole_pixels(x1), t = whole_pixels(y1), r = whole_pixels(x2),
              b = whole_pixels(y2);
    // A copy that covers every pixel leaves nothing for the clear to do.
    const bool covers = std::min(l, r) <= 0 && std::min(t, b) <= 0 &&
                        std::max(l, r) >= target_.width && std::max(t, b) >= target_.height;
    if (covers) clear_pending_ = false;
    clear_if_pending();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.framebuffer);
    glBlitFramebuffer(0, 0, from.width, from.height, l, t, r, b, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlScreen::show() {
    // A pass that drew nothing still shows black, not old contents.
    clear_if_pending();
    if (!target_.exists()) return false;
    if (target_.window) {
        if (host_.swap) host_.swap();
    } else {
        glFlush();  // what a swap would do: the frame's work starts now and does not pile up
    }
    presented_ = true;
    return true;
}

bool GlScreen::save(const std::string& path) {
    if (!presented_ || !target_.framebuffer) return false;  // a shown window keeps none
    // A pass begun since the last show() may still owe its clear.
    clear_if_pending();
    std::vector<std::uint8_t> rgba(static_cast<size_t>(target_.width) * target_.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target_.width, target_.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
    return save_png(path, target_.width, target_.height, rgba);
}

}  // namespace engine::gfx
