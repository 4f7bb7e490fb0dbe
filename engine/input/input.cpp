/*
 * Keeps one shared record of keys, mouse and gamepads, fed along two paths. Device events are
 * queued and take effect when begin_frame runs, while simulated key presses change the record at
 * once. The reading functions look at that record and change nothing. Pressed and released marks
 * last until the next begin_frame clears them, so it has to run once per frame, ahead of the
 * frame's readers.
 */
#include "engine/input/input.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/runtime/runtime.h"

namespace engine::input {
namespace {

// A key is down while the device holds it or a simulated press holds it; a simulated
// release lets go of the simulated hold only, so it never cuts off a key a player holds.
struct ButtonState {
    bool down = false, pressed = false, released = false;
    bool device = false, simulated = false;
    // Marks follow changes of the combined hold, so source is written first and the result
    // compared with down after. If a player holds Enter and a simulated press and release follow,
    // device keeps now true throughout and neither mark is set.
    void set(bool& source, bool to_down) {
        source = to_down;
        bool now = device || simulated;
        if (now && !down) pressed = true;
        if (!now && down) released = true;
        down = now;
    }
    void go(bool to_down) { set(device, to_down); }
    void simulate(bool to_down) { set(simulated, to_down); }
    void new_frame() { pressed = released = false; }
};

struct Gamepad {
    bool connected = false;
    std::map<int, ButtonState> buttons;
    std::map<int, double> axes;
};

// One record for every kind of event: code is the key, button or axis, down doubles as connected
// for PadConnect, and a and b hold the pointer position, or a alone the axis value.
struct Event {
    enum Kind { Key, Mouse, Move, PadButton, PadAxis, PadConnect } kind;
    int device = 0, code = 0;
    bool down = false;
    double a = 0, b = 0;
};

struct State {
    std::array<ButtonState, kKeyCount> keys{};
    std::array<ButtonState, 8> mouse{};
    double mouse_x = 0, mouse_y = 0;
    std::map<int, Gamepad> pads;
    std::vector<Event> queue;
    PointerMapping mapping;
};

State& state() {
    static State s;
    return s;
}

// Guards the fixed-size array: a code outside it reads as up, and its events are dropped.
bool valid_key(int key) {
    return key >= 0 && key < kKeyCount;
}
bool valid_button(int b) {
    return b >= 0 && b < 8;
}

// Uses find, since operator[] would add an entry for a pad or button that was merely asked about.
// Callers read null as up.
const ButtonState* pad_button(int device, int button) {
    auto pad = state().pads.find(device);
    if (pad == state().pads.end()) return nullptr;
    auto it = pad->second.buttons.find(button);
    return it == pad->second.buttons.end() ? nullptr : &it->second;
}

}  // namespace

bool key_down(int key) {
    return valid_key(key) && state().keys[key].down;
}
bool key_pressed(int key) {
    return valid_key(key) && state().keys[key].pressed;
}
bool key_released(int key) {
    return valid_key(key) && state().keys[key].released;
}
bool any_key_pressed() {
    for (const auto& k : state().keys)
        if (k.pressed) return true;
    return false;
}

bool mouse_down(int b) {
    return valid_button(b) && state().mouse[b].down;
}
bool mouse_pressed(int b) {
    return valid_button(b) && state().mouse[b].pressed;
}
bool mouse_released(int b) {
    return valid_button(b) && state().mouse[b].released;
}
double mouse_window_x() {
    return state().mouse_x;
}
double mouse_window_y() {
    return state().mouse_y;
}
// Undoes the offset, then the scale: with offset 50 and scale 2, window pixel 250 becomes GUI 100.
double mouse_gui_x() {
    return (state().mouse_x - state().mapping.gui_offset_x) / state().mapping.gui_scale_x;
}
double mouse_gui_y() {
    return (state().mouse_y - state().mapping.gui_offset_y) / state().mapping.gui_scale_y;
}

namespace {
// Window pixel → application-surface pixel → room, through view 0 and its rotation.
void mouse_room(double& rx, double& ry) {
    const auto& m = state().mapping;
    double sx = (state().mouse_x - m.game_offset_x) / m.game_scale_x;
    double sy = (state().mouse_y - m.game_offset_y) / m.game_scale_y;
    const gfx::ViewState& v = rt().view();
    // A share of the port becomes the same share of the view: 160 pixels into a port 640 wide,
    // with a view 320 wide, gives 80.
    double px = (sx - v.port_x) * v.width / v.port_width;
    double py = (sy - v.port_y) * v.height / v.port_height;
    double cx = v.width / 2, cy = v.height / 2;
    double a = v.angle * M_PI / 180;
    double dx = px - cx, dy = py - cy;
    // Turns the offset from the view's centre by the view's angle, with y growing downward. At 90
    // degrees a point 10 to the right of the centre (dx 10, dy 0) lands 10 above it in the room.
    rx = v.x + cx + dx * std::cos(a) + dy * std::sin(a);
    ry = v.y + cy - dx * std::sin(a) + dy * std::cos(a);
}
}  // namespace

double mouse_room_x() {
    double x, y;
    mouse_room(x, y);
    return x;
}
double mouse_room_y() {
    double x, y;
    mouse_room(x, y);
    return y;
}

bool gamepad_connected(int device) {
    auto it = state().pads.find(device);
    return it != state().pads.end() && it->second.connected;
}
bool gamepad_button_down(int d, int b) {
    auto* s = pad_button(d, b);
    return s && s->down;
}
bool gamepad_button_pressed(int d, int b) {
    auto* s = pad_button(d, b);
    return s && s->pressed;
}
bool gamepad_button_released(int d, int b) {
    auto* s = pad_button(d, b);
    return s && s->released;
}
double gamepad_axis(int device, int axis) {
    auto pad = state().pads.find(device);
    if (pad == state().pads.end()) return 0;
    auto it = pad->second.axes.find(axis);
    return it == pad->second.axes.end() ? 0 : it->second;
}

void simulate_key_press(int key) {
    if (valid_key(key)) state().keys[key].simulate(true);
}
void simulate_key_release(int key) {
    if (valid_key(key)) state().keys[key].simulate(false);
}

void queue_key(int key, bool down) {
    state().queue.push_back({Event::Key, 0, key, down});
}
void queue_mouse_button(int b, bool down) {
    state().queue.push_back({Event::Mouse, 0, b, down});
}
void queue_mouse_move(double x, double y) {
    state().queue.push_back({Event::Move, 0, 0, false, x, y});
}
void queue_gamepad_button(int d, int b, bool down) {
    state().queue.push_back({Event::PadButton, d, b, down});
}
void queue_gamepad_axis(int d, int axis, double v) {
    state().queue.push_back({Event::PadAxis, d, axis, false, v});
}
void queue_gamepad_connected(int d, bool c) {
    state().queue.push_back({Event::PadConnect, d, 0, c});
}

// Each key or button changes at most once a frame: an event that would change one again in
// the same frame waits for the next, so a quick release and press still reads as a press.
void begin_frame() {
    State& s = state();
    // Old marks go first, because apply_once takes a mark as the sign that a button has already
    // changed in this frame.
    for (auto& k : s.keys) k.new_frame();
    for (auto& b : s.mouse) b.new_frame();
    for (auto& [d, pad] : s.pads)
        for (auto& [b, st] : pad.buttons) st.new_frame();
    std::vector<Event> later;
    // For a key that is up, a queued down, up, down takes three frames: the first down sets
    // pressed, so the other two wait, then the up is applied, then the last down. Waiting events
    // keep their order.
    auto apply_once = [&](ButtonState& button, const Event& e) {
        if (button.pressed || button.released)
            later.push_back(e);
        else
            button.go(e.down);
    };
    for (const Event& e : s.queue) {
        switch (e.kind) {
            case Event::Key:
                if (valid_key(e.code)) apply_once(s.keys[e.code], e);
                break;
            case Event::Mouse:
                if (valid_button(e.code)) apply_once(s.mouse[e.code], e);
                break;
            case Event::Move:
                s.mouse_x = e.a;
                s.mouse_y = e.b;
                break;
            case Event::PadButton: apply_once(s.pads[e.device].buttons[e.code], e); break;
            case Event::PadAxis: s.pads[e.device].axes[e.code] = e.a; break;
            // Disconnecting erases the pad's buttons and axes, which then read as up and 0.
            case Event::PadConnect:
                if (e.down)
                    s.pads[e.device].connected = true;
                else
                    s.pads.erase(e.device);
                break;
        }
    }
    s.queue = std::move(later);
}

// Drops held keys, pads and waiting events but keeps the mapping, which comes from
// set_pointer_mapping and not from events.
void reset() {
    PointerMapping keep = state().mapping;
    state() = State{};
    state().mapping = keep;
}

void set_pointer_mapping(const PointerMapping& m) {
    state().mapping = m;
}

}  // namespace engine::input
