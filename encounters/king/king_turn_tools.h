#pragma once
// What the king's turns reach for in their rows: the box's inner edges as they stand, tweens of
// another instance's fields with a delay, plain moving bones, every instance of a type, and the
// skeleton's face at a turn's start.

#include <utility>

#include "attacks/bullet_bone.h"
#include "battle/battle_soul.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/runtime.h"

namespace king_turn {

// The soul modes the turns set, by their fixed object numbers (usable before the registry runs).
constexpr double kRedSoul = 187, kBlueSoul = 98;

// A tween of the instance's field from one value to another over the frames, after the delay.
void tween(const engine::Instance& inst, const char* field, int curve, int ease, double from, double to,
           double frames, double delay = 0);

// The box's inner edges and centre this frame; the menu box when there is no board.
struct BoxEdges {
    double top, bottom, left, right, x, y;
};
BoxEdges box_edges();

// Runs fn on every instance of T, descendants included.
template <class T, class F>
void each(F&& fn) {
    engine::rt().with<T>(std::forward<F>(fn));
}

// A white bone of the length (in bone units) at the place, turned by the rotation, moving
// toward the direction at the speed; drawn into the board.
bullet_bone* bone(double x, double y, double length, double direction = 0, double speed = 0,
                  double rotation = 0);

// The skeleton's face in every skeleton of the fight.
void set_skeleton_face(double face);

// The soul, or nullptr between souls.
battle_soul* soul();

}  // namespace king_turn
