#pragma once
// SDL's events into the input module's queue: keys as the game's virtual key
// codes, the mouse in window pixels (buttons 1 left, 2 right, 3 middle), and
// gamepads through SDL's game controller API, plugged in and out at any time.
// Gamepad buttons and axes keep SDL's game controller numbers; axes run -1..1.

#include <map>
#include <utility>

union SDL_Event;
struct SDL_KeyboardEvent;
struct _SDL_GameController;

namespace engine {

// The game's key code for an SDL key code, or -1 for keys the game has no code for.
int virtual_key(int sdl_key);

class SdlEvents {
public:
    explicit SdlEvents(bool gamepads);
    ~SdlEvents();
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;

    // False once the window has been closed.
    bool pump();
    // One event, as pump() handles it; false when it asks to quit.
    bool handle(const SDL_Event& e);

private:
    void key(const SDL_KeyboardEvent& e);
    void pad_added(int device_index);
    void pad_removed(int joystick_id);
    int slot_of(int joystick_id) const;

    bool gamepads_;
    // Both keys of a pair (left and right Shift, …) make one game key: down while either is.
    std::map<int, bool> held_;
    std::map<int, std::pair<int, _SDL_GameController*>> pads_;  // joystick id → slot, controller
};

}  // namespace engine
