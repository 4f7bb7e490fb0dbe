#pragma once
// Seven abstract inputs, each bound to physical buttons; a forced state per
// input can stand in for the buttons (demo playback does).

constexpr int INPUT_UP = 0;
constexpr int INPUT_DOWN = 1;
constexpr int INPUT_LEFT = 2;
constexpr int INPUT_RIGHT = 3;
constexpr int INPUT_CONFIRM = 4;
constexpr int INPUT_CANCEL = 5;
constexpr int INPUT_MENU = 6;

constexpr int INPUT_STATE_NONE = 0;
constexpr int INPUT_STATE_HELD = 1;
constexpr int INPUT_STATE_PRESSED = 2;
constexpr int INPUT_STATE_RELEASED = 3;

constexpr int INPUT_BIND_KEYBOARD = 0;
constexpr int INPUT_BIND_GAMEPAD = 1;
constexpr int INPUT_BIND_MOUSE = 2;

bool Input_Init();
bool Input_Uninit();
bool Input_Bind(double input, double type, double device, double button);
bool Input_Unbind(double input);
double Input_GetState(double input);
bool Input_IsHeld(double input);
bool Input_IsPressed(double input);
bool Input_IsReleased(double input);
bool Input_SetStateOverride(double input, double state);
bool Input_RemoveStateOverride(double input);
