#pragma once
// Tweens: a numeric field of an instance, of every instance of an object type
// that has it, or a global, moved from a start by a change over some frames
// along one of eleven curves. `world` advances every tween once a frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/value.h"

namespace engine {
class Instance;
}

constexpr int ANIM_TARGET_GLOBAL = -5;

constexpr int ANIM_TWEEN_LINEAR = 0;
constexpr int ANIM_TWEEN_SINE = 1;
constexpr int ANIM_TWEEN_QUAD = 2;
constexpr int ANIM_TWEEN_CUBIC = 3;
constexpr int ANIM_TWEEN_QUART = 4;
constexpr int ANIM_TWEEN_QUINT = 5;
constexpr int ANIM_TWEEN_EXPO = 6;
constexpr int ANIM_TWEEN_CIRC = 7;
constexpr int ANIM_TWEEN_BACK = 8;
constexpr int ANIM_TWEEN_ELASTIC = 9;
constexpr int ANIM_TWEEN_BOUNCE = 10;

constexpr int ANIM_EASE_IN = 0;
constexpr int ANIM_EASE_OUT = 1;
constexpr int ANIM_EASE_INOUT = 2;

bool Anim_Init();
bool Anim_Uninit();
// The new tweens' ids (from -10 downward, never reused); empty when none was made.
std::vector<double> Anim_Create(double target, const std::string& variable, double curve,
                                double ease, double start, double change, double duration,
                                double delay = 0, double extra0 = 0, double extra1 = 0);
// A tween of one live instance's field, as Anim_Create makes it for that instance's id but
// straight from the instance: its id, or -1 when the instance is gone or has no such field.
double Anim_Create(const engine::Instance& target, std::string_view variable, double curve,
                   double ease, double start, double change, double duration, double delay = 0);
// The same written as the turns and bullets write their moves, from one value to another.
double Anim_Tween(const engine::Instance& target, std::string_view variable, double curve,
                  double ease, double from, double to, double duration, double delay = 0);
bool Anim_Destroy(double target, const std::string& variable = "", bool skip = false);
bool Anim_IsExists(double target, const std::string& variable = "");
double Anim_GetValue(double curve, double ease, double t, double extra0 = 0, double extra1 = 0);
bool Anim_Step();
