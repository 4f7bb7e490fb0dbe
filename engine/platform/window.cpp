// The window's sizes and modes, kept here and passed on to the real window when
// there is one, so a headless run reads back exactly what a windowed one would.
#include "engine/platform/window.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/platform.h"
#include "engine/platform/window_backend.h"

namespace engine::window {
namespace {
// Outlives any backend, so a window installed later starts with the settings made before it.
struct State {
    std::string caption = "wyrdfold";
    int width = 640, height = 480;
    bool fullscreen = false;
    bool cursor_visible = true;
    std::vector<std::string> messages;
    // Not owned: nothing here deletes it, so it must be removed with set_backend(nullptr) before
    // it is destroyed.
    Backend* backend = nullptr;
};
State& state() {
    static State s;
    return s;
}
int to_pixels(double v) {
    // lround takes halves away from zero, so 640.5 becomes 641, and the lower bound turns 0.3 into
    // 1.
    return std::max(1, static_cast<int>(std::lround(v)));
}
}  // namespace

void set_backend(Backend* backend) {
    State& s = state();
    s.backend = backend;
    if (!backend) return;
    // Brings the new window up to the settings made so far. The size goes before fullscreen so
    // that the backend knows what to return to.
    backend->set_caption(s.caption);
    backend->set_size(s.width, s.height);
    backend->set_fullscreen(s.fullscreen);
    backend->set_cursor_visible(s.cursor_visible);
}

void set_caption(const std::string& c) {
    state().caption = c;
    if (state().backend) state().backend->set_caption(c);
}
std::string caption() {
    return state().caption;
}

void set_size(double w, double h) {
    // The negated tests turn away NaN as well as zero and negative sizes; the old size then stays.
    if (!(w > 0) || !(h > 0)) return;
    state().width = to_pixels(w);
    state().height = to_pixels(h);
    if (state().backend) state().backend->set_size(state().width, state().height);
}
int width() {
    // The stored size isn't touched by fullscreen, so it reads back unchanged afterwards.
    return state().fullscreen ? display_width() : state().width;
}
int height() {
    return state().fullscreen ? display_height() : state().height;
}

void set_fullscreen(bool on) {
    if (state().fullscreen == on) return;
    state().fullscreen = on;
    if (state().backend) state().backend->set_fullscreen(on);
}
bool fullscreen() {
    return state().fullscreen;
}

void set_cursor_visible(bool visible) {
    if (state().cursor_visible == visible) return;
    state().cursor_visible = visible;
    if (state().backend) state().backend->set_cursor_visible(visible);
}
bool cursor_visible() {
    return state().cursor_visible;
}

namespace {
void display(int& w, int& h) {
    // The real display comes first, then the platform's options, then 1920 by 1080 when there is
    // no platform.
    if (state().backend && state().backend->display_size(w, h)) return;
    w = current_platform() ? current_platform()->options().display_width : 1920;
    h = current_platform() ? current_platform()->options().display_height : 1080;
}
}  // namespace

int display_width() {
    int w, h;
    display(w, h);
    return w;
}
int display_height() {
    int w, h;
    display(w, h);
    return h;
}

void show_message(const std::string& text) {
    // Stored first, so the list has the text whether a box or stderr shows it.
    state().messages.push_back(text);
    if (state().backend && state().backend->show_message(state().caption, text)) return;
    std::fprintf(stderr, "message: %s\n", text.c_str());
}
const std::vector<std::string>& messages_shown() {
    return state().messages;
}

}  // namespace engine::window
