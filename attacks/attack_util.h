#pragma once
// Small helpers the attack families share: the leave-the-room test made every step,
// bullets placed at their creator's depth, sounds played once and the heavy hit. Directions and
// distances live in attack_math.h, tweens of an instance's fields (Anim_Tween) in core/anim.h.

#include "engine/runtime/instance.h"
#include "engine/runtime/runtime.h"

namespace attack {

// Whether the instance's box lies wholly outside the room, asked afresh (the room's own
// outside event fires only once, when an instance crosses the edge).
bool outside_room(const engine::Instance& inst);

// A bullet at a depth of the creator's choosing, which its create event keeps (only the few
// families that always stand at one depth, the beam cannons, put themselves there).
template <class T>
T* spawn(double x, double y, double depth) {
    return engine::rt().create_at_depth<T>(x, y, depth);
}

// Stops every copy of the sound that plays, then plays it once at the pitch.
void play_once(int sound, double pitch = 1);

// The heavy hit on the soul (soul event 2), which fire, spears and swipes answer a touch with.
void heavy_hit();

}  // namespace attack
