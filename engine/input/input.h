#pragma once
// Keyboard, mouse and gamepad state for the current frame. Keys use the virtual
// key codes of the game (13 Enter, 16 Shift, 17 Ctrl, 18 Alt, 32 Space, 37–40
// arrows, 48–57 digits, 65–90 letters, 112–123 F1–F12, 192 backquote).

namespace engine::input {

constexpr int kKeyCount = 256;

enum Key : int {
    kBackspace = 8,
    kTab = 9,
    kEnter = 13,
    kShift = 16,
    kCtrl = 17,
    kAlt = 18,
    kEscape = 27,
    kSpace = 32,
    kLeft = 37,
    kUp = 38,
    kRight = 39,
    kDown = 40,
    kNumpad0 = 96,
    kF1 = 112,
    kF2 = 113,
    kF3 = 114,
    kF4 = 115,
    kBackquote = 192
};
enum MouseButton : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 3 };

// ---- reading (stable within a frame) ----
bool key_down(int key);
bool key_pressed(int key);   // went down this frame
bool key_released(int key);  // went up this frame
bool any_key_pressed();

bool mouse_down(int button);
bool mouse_pressed(int button);
bool mouse_released(int button);
// The pointer in window pixels, in GUI-layer coordinates and in room coordinates (through view 0).
double mouse_window_x();
double mouse_window_y();
double mouse_gui_x();
double mouse_gui_y();
double mouse_room_x();
double mouse_room_y();

bool gamepad_connected(int device);
bool gamepad_button_down(int device, int button);
bool gamepad_button_pressed(int device, int button);
bool gamepad_button_released(int device, int button);
double gamepad_axis(int device, int axis);

// ---- simulated keys: land in the same state as real ones, at once. A simulated
// release ends only a simulated hold, never a key the player holds down. ----
void simulate_key_press(int key);
void simulate_key_release(int key);

// ---- device events: queued, applied at the start of the next frame ----
void queue_key(int key, bool down);
void queue_mouse_button(int button, bool down);
void queue_mouse_move(double window_x, double window_y);
void queue_gamepad_button(int device, int button, bool down);
void queue_gamepad_axis(int device, int axis, double value);
void queue_gamepad_connected(int device, bool connected);

// ---- runtime ----
// Clears the pressed and released marks of the last frame, then applies queued events.
void begin_frame();
void reset();
// How window pixels map onto the GUI layer and the application surface (set by the presenter).
struct PointerMapping {
    double gui_scale_x = 1, gui_scale_y = 1, gui_offset_x = 0, gui_offset_y = 0;
    double game_scale_x = 1, game_scale_y = 1, game_offset_x = 0, game_offset_y = 0;
};
void set_pointer_mapping(const PointerMapping& m);

}  // namespace engine::input
