/*
 * Drains SDL's event queue and turns what the game uses into calls on the input module. pump()
 * polls until nothing is left and passes each event to handle(), which sorts it by type. Two
 * things are remembered between events: which keys of a left/right pair are held, and which slot
 * each open controller has. Pad buttons and axes are passed on only for a controller that
 * pad_added() has registered.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"

namespace engine {
namespace {

struct KeyPair {
    SDL_Keycode left, right;
    int code;
};
constexpr KeyPair kPairs[] = {{SDLK_LSHIFT, SDLK_RSHIFT, input::kShift},
                              {SDLK_LCTRL, SDLK_RCTRL, input::kCtrl},
                              {SDLK_LALT, SDLK_RALT, input::kAlt}};

struct KeyCode {
    SDL_Keycode sdl;
    int code;
};
constexpr KeyCode kKeys[] = {
    {SDLK_RETURN, input::kEnter},        {SDLK_KP_ENTER, input::kEnter},
    {SDLK_SPACE, input::kSpace},         {SDLK_ESCAPE, input::kEscape},
    {SDLK_BACKSPACE, input::kBackspace}, {SDLK_TAB, input::kTab},
    {SDLK_LEFT, input::kLeft},           {SDLK_UP, input::kUp},
    {SDLK_RIGHT, input::kRight},         {SDLK_DOWN, input::kDown},
    {SDLK_BACKQUOTE, input::kBackquote}, {SDLK_KP_0, input::kNumpad0},
};

const KeyPair* pair_of(int key) {
    for (const KeyPair& p : kPairs)
        if (p.left == key || p.right == key) return &p;
    return nullptr;
}

int mouse_button(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return input::kMouseLeft;
        case SDL_BUTTON_RIGHT: return input::kMouseRight;
        case SDL_BUTTON_MIDDLE: return input::kMouseMiddle;
        default: return -1;
    }
}

double axis_value(Sint16 v) {
    // Sint16 reaches one step further down than up, so each side has its own divisor: -32768 gives
    // exactly -1, 32767 gives exactly 1, and 0 stays 0.
    return v < 0 ? v / 32768.0 : v / 32767.0;
}

}  // namespace

int virtual_key(int key) {
    // The range tests rely on SDL's codes and the game's both running without gaps: SDLK_c is two
    // past SDLK_a and so gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return input::kF1 + (key - SDLK_F1);
    // SDL numbers keypad 0 after keypad 9, so this range covers 1 to 9 and 0 comes from kKeys.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return input::kNumpad0 + 1 + (key - SDLK_KP_1);
    if (const KeyPair* p = pair_of(key)) return p->code;
    for (const KeyCode& k : kKeys)
        if (k.sdl == key) return k.code;
    return -1;
}

SdlEvents::SdlEvents(bool gamepads) : gamepads_(gamepads) {
    // A failed start clears the flag, so the destructor doesn't quit a subsystem that never came
    // up. Keyboard and mouse events are handled either way.
    if (gamepads_ && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) gamepads_ = false;
}

SdlEvents::~SdlEvents() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.second);
    if (gamepads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlEvents::key(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    bool down = e.type == SDL_KEYDOWN;
    int code = virtual_key(e.keysym.sym);
    if (code < 0) return;
    if (const KeyPair* p = pair_of(e.keysym.sym)) {
        // The new state is stored before both sides are read. With both Shifts down, releasing the
        // left finds the right still held and queues nothing; releasing the right then queues the
        // up.
        held_[e.keysym.sym] = down;
        bool either = held_[p->left] || held_[p->right];
        if (!down && either) return;  // the other key of the pair still holds it
    }
    input::queue_key(code, down);
}

int SdlEvents::slot_of(int id) const {
    auto it = pads_.find(id);
    return it == pads_.end() ? -1 : it->second.first;
}

// A new pad takes the lowest slot no other pad holds.
void SdlEvents::pad_added(int device_index) {
    SDL_GameController* c = SDL_GameControllerOpen(device_index);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL hands back a controller that is already open and counts the extra open, so this close
    // only undoes that count and the pad keeps its slot.
    if (pads_.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    int slot = 0;
    while (std::any_of(pads_.begin(), pads_.end(),
                       [&](const auto& p) { return p.second.first == slot; }))
        ++slot;
    pads_[id] = {slot, c};
    input::queue_gamepad_connected(slot, true);
}

void SdlEvents::pad_removed(int id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    input::queue_gamepad_connected(it->second.first, false);
    SDL_GameControllerClose(it->second.second);
    pads_.erase(it);
}

bool SdlEvents::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: return e.window.event != SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e.key); break;
        case SDL_MOUSEMOTION: input::queue_mouse_move(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int b = mouse_button(e.button.button); b > 0)
                input::queue_mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        // SDL sends a device index when a pad is added but an instance id when it is removed or
        // used, which is why pads_ is keyed by the id.
        case SDL_CONTROLLERDEVICEADDED: pad_added(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: pad_removed(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (int slot = slot_of(e.cbutton.which); slot >= 0)
                input::queue_gamepad_button(slot, e.cbutton.button,
                                            e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (int slot = slot_of(e.caxis.which); slot >= 0)
                input::queue_gamepad_axis(slot, e.caxis.axis, axis_value(e.caxis.value));
            break;
        default: break;
    }
    return true;
}

bool SdlEvents::pump() {
    // Below, handle() stands left of && so that events queued after a close are still processed,
    // while a single false keeps the result false.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) open = handle(e) && open;
    return open;
}

}  // namespace engine
