#pragma once
// Small helpers the attack families share: directions in degrees with y pointing
// down the screen, the leave-the-room test made every step, sounds played once, and
// tweens of an instance's own fields.

#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/runtime.h"

namespace attack {

// The step of len px toward dir degrees (0 right, 90 up).
double along_x(double len, double dir);
double along_y(double len, double dir);
// The direction from one point to another, 0 .. 360.
double direction_to(double x1, double y1, double x2, double y2);

// Whether the instance's box lies wholly outside the room, asked afresh (the room's own
// outside event fires only once, when an instance crosses the edge).
bool outside_room(const engine::Instance& inst);

// A bullet at a depth of the creator's choosing: set after its create event, which puts
// every bullet at the default bullet depth.
template <class T>
T* spawn(double x, double y, double depth) {
    T* t = engine::rt().create<T>(x, y);
    t->depth = depth;
    return t;
}

// Stops every copy of the sound that plays, then plays it once at the pitch.
void play_once(int sound, double pitch = 1);

// The heavy hit on the soul (soul event 2), which fire, spears and swipes answer a touch with.
void heavy_hit();

// Tweens a field of inst from start to end over the frames.
void tween(const engine::Instance& inst, const std::string& field, int curve, int ease, double start,
           double end, double frames);

}  // namespace attack
