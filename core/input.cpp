/*
 * Turns keys, gamepad buttons and mouse buttons into one state per input number. Bindings gather
 * in one map and forced states in another; Input_GetState asks the forced map first and reads the
 * devices only when it finds nothing there. The held, pressed and released tests go through it, so
 * an override reaches them as well.
 */
#include "core/input.h"

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/scripts.h"

namespace {

struct Binding {
    int type, device, button;
};

std::map<double, std::vector<Binding>> g_bindings;
std::map<double, double> g_overrides;

struct ButtonReading {
    bool down, pressed, released;
};

ButtonReading read(const Binding& b) {
    namespace in = engine::input;
    switch (b.type) {
        case INPUT_BIND_KEYBOARD:
            return {in::key_down(b.button), in::key_pressed(b.button), in::key_released(b.button)};
        case INPUT_BIND_GAMEPAD:
            return {in::gamepad_button_down(b.device, b.button),
                    in::gamepad_button_pressed(b.device, b.button),
                    in::gamepad_button_released(b.device, b.button)};
        // Input_Bind lets in three types only, so what is left here is the mouse, for which the
        // device number is not used.
        default:
            return {in::mouse_down(b.button), in::mouse_pressed(b.button),
                    in::mouse_released(b.button)};
    }
}

}  // namespace

bool Input_Init() {
    g_bindings.clear();
    g_overrides.clear();
    return true;
}

bool Input_Uninit() {
    g_bindings.clear();
    g_overrides.clear();
    return true;
}

bool Input_Bind(double input, double type, double device, double button) {
    if (type != INPUT_BIND_KEYBOARD && type != INPUT_BIND_GAMEPAD && type != INPUT_BIND_MOUSE)
        return false;
    g_bindings[input].push_back(
        {static_cast<int>(type), static_cast<int>(device), static_cast<int>(button)});
    return true;
}

bool Input_Unbind(double input) {
    // Drops every binding of the input at once; a forced state stays in place.
    return g_bindings.erase(input) > 0;
}

// Read afresh each call; bindings in bind order, the last active one deciding.
double Input_GetState(double input) {
    if (auto forced = g_overrides.find(input); forced != g_overrides.end()) return forced->second;
    auto list = g_bindings.find(input);
    if (list == g_bindings.end()) return INPUT_STATE_NONE;
    double state = INPUT_STATE_NONE;
    // An idle binding writes nothing, so it cannot hide an active one. With a first key held and a
    // second just released, the state goes from HELD to RELEASED; with the second idle it stays
    // HELD.
    for (const Binding& b : list->second) {
        ButtonReading r = read(b);
        if (r.down) state = INPUT_STATE_HELD;
        if (r.pressed) state = INPUT_STATE_PRESSED;
        if (r.released) state = INPUT_STATE_RELEASED;
    }
    return state;
}

bool Input_IsHeld(double input) {
    double s = Input_GetState(input);
    // The frame of the press counts as held too, because Input_GetState reports PRESSED in place
    // of HELD then.
    return s == INPUT_STATE_HELD || s == INPUT_STATE_PRESSED;
}
bool Input_IsPressed(double input) {
    return Input_GetState(input) == INPUT_STATE_PRESSED;
}
bool Input_IsReleased(double input) {
    return Input_GetState(input) == INPUT_STATE_RELEASED;
}

bool Input_SetStateOverride(double input, double state) {
    // The state is stored as given and lasts until it is removed or the maps are cleared.
    g_overrides[input] = state;
    return true;
}

bool Input_RemoveStateOverride(double input) {
    return g_overrides.erase(input) > 0;
}

// ---- by name ----
WYRD_EXPORT(Input_Init);
WYRD_EXPORT(Input_Uninit);
WYRD_EXPORT(Input_Bind, 0, -1);
WYRD_EXPORT(Input_Unbind);
WYRD_EXPORT(Input_GetState);
WYRD_EXPORT(Input_IsHeld);
WYRD_EXPORT(Input_IsPressed);
WYRD_EXPORT(Input_IsReleased);
WYRD_EXPORT(Input_SetStateOverride);
WYRD_EXPORT(Input_RemoveStateOverride);
