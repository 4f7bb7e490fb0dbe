// The window as a headless run sees it: sizes and modes held in memory.
#include <cstdio>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace engine::window {
namespace {
struct State {
    std::string caption = "wyrdfold";
    int width = 640, height = 480;
    bool fullscreen = false;
    std::vector<std::string> messages;
};
// Built on first use and kept for the whole run, so settings carry over from one platform to the
// next.
State& state() {
    static State s;
    return s;
}
}  // namespace

void set_caption(const std::string& c) { state().caption = c; }
std::string caption() { return state().caption; }
void set_size(double w, double h) {
    // Adding a half before the cast cuts off the fraction rounds to the nearest pixel: 640.4 gives
    // 640, 640.5 gives 641.
    state().width = static_cast<int>(w + 0.5);
    state().height = static_cast<int>(h + 0.5);
}
// Fullscreen reads the display's size and leaves the stored one alone, so that returns once
// fullscreen ends.
int width() { return state().fullscreen ? display_width() : state().width; }
int height() { return state().fullscreen ? display_height() : state().height; }
void set_fullscreen(bool on) { state().fullscreen = on; }
bool fullscreen() { return state().fullscreen; }
// Without a platform the display counts as 1920 by 1080.
int display_width() { return current_platform() ? current_platform()->options().display_width : 1920; }
int display_height() { return current_platform() ? current_platform()->options().display_height : 1080; }

void show_message(const std::string& text) {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    state().messages.push_back(text);
}
const std::vector<std::string>& messages_shown() { return state().messages; }

}  // namespace engine::window
