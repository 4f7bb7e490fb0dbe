#pragma once
// The window and the display it is on.

#include <string>
#include <vector>

namespace engine::window {

void set_caption(const std::string& caption);
std::string caption();
void set_size(double width, double height);  // fractional sizes round to whole pixels
int width();
int height();
void set_fullscreen(bool on);  // desktop fullscreen
bool fullscreen();
int display_width();
int display_height();
// Whether the system's mouse pointer shows over the window; it does until told otherwise.
void set_cursor_visible(bool visible);
bool cursor_visible();

// A modal message box; headless runs write it to the log instead and keep it for tests.
void show_message(const std::string& text);
const std::vector<std::string>& messages_shown();

}  // namespace engine::window
