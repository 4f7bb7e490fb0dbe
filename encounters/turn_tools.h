#pragma once
// What the fights' turns reach for in their rows, so that each reads like its table. Tweens of an
// instance's field are Anim_Tween and Anim_Create in core/anim.h; souls and objects are named by
// their types (battle_soul_red::type_number()), never by a copy of their numbers.
//
//   [SECTION] every fight's turns: the cast, the box's edges, plain bones, random draws
//   [SECTION] the king fight's turns: how they start and end, the black cut, the skeleton's
//             face and strikes, the cannon from a corner, the polygon of rising bone walls

#include <initializer_list>
#include <utility>

#include "attacks/bonewall.h"
#include "battle/battle_turn_kit.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/runtime.h"

class bullet_bone;
class bullet_zk;

namespace turn_tools {

// ---- [SECTION] every fight's turns

// Runs fn on every instance of T, descendants included.
template <class T, class F>
void each(F&& fn) {
    engine::rt().with<T>(std::forward<F>(fn));
}

// The first instance of T, as a fight's one king or one skeleton is found; nullptr when none.
template <class T>
T* first() {
    return static_cast<T*>(engine::rt().nth(T::type_number(), 0));
}

// Destroys every instance of the object type, descendants included.
void destroy_every(int object);
template <class T>
void destroy_every() {
    destroy_every(T::type_number());
}

// The instance as the fields that hold an instance keep it.
double id_of(const engine::Instance& inst);

// The box's inner edges and centre this frame; the menu box when there is no board.
struct BoxEdges {
    double top, bottom, left, right, x, y;
};
BoxEdges box_edges();

// A white bone of the length (in bone units) at the place, turned by the rotation, moving toward
// the direction at the speed; drawn into the box, at the bullets' depth.
bullet_bone* bone(double x, double y, double length, double direction = 0, double speed = 0,
                  double rotation = 0);
// A white bone of the length at the place, drawn over the whole screen (`show` 1, at the top).
bullet_bone* bone_over_screen(double x, double y, double length);

double uniform(double a, double b);         // [a, b)
long long uniform_int(double a, double b);  // a to b, both included
double choose(std::initializer_list<double> values);

// A bubble with the line (Turn_Say) standing at the depth; the bubble's instance id.
double say_at_depth(const TurnLine& line, double depth);

// The box grows by `up` at its top and by `sides` at each side over the frames (sine out).
void grow_box(double up, double sides, double frames);

// The soul mode of the object type, with the sound of the change.
void change_soul(int soul);

// ---- [SECTION] the king fight's turns

// Turn event 2 of most of them: both enemies sway and the skeleton looks ahead.
void begin();
// Turn event 3 of the later ones: the red soul again, and no random set-up left over.
void finish();
// The fight's black cut, in which the soul can neither move nor be hit.
void cut();
// Destroys the skeleton's strikes and leaves him standing normally with his head centred.
void end_gestures();
// The skeleton's face in every skeleton of the fight.
void set_skeleton_face(double face);

// A cannon from a random corner of the screen to a random point near that corner, turning from
// the direction of the soul seen from the top-left corner (less 90) to the soul as seen from its
// target; squashed to `scale_y`, firing `release_delay` frames after it arrives.
bullet_zk* corner_cannon(double release_delay, double scale_y);

// The blue soul slammed toward a side of the box picked at random, and the skeleton's strike
// toward it, `level` frames a step.
void random_slam(double level);

// A polygon of `edge` walls of `bones` bones each, `height` units long, around (cx, cy), its sides
// `length` px from the centre, turned by a random angle. Each side rises like a cr_bonewall.
struct BonePolygon {
    double cx = 320, cy = 320;
    double length = 0, height = 0, edge = 3, bones = 1;
    double warn = 0, rise = 0, stay = 0;
    double mute = BONEWALL_WARNING_SHOWN;
};
// Returns 360 / edge, the angle between two sides.
double bone_polygon(const BonePolygon& polygon);

// The polygon a turn describes in its fields centerx, centery, length, height, edge and boneNum;
// the turn's inAngle takes the angle between its sides.
template <class Turn>
void throw_polygon(Turn& turn, double warn, double rise, double stay, double mute) {
    turn.inAngle = bone_polygon({.cx = turn.centerx,
                                 .cy = turn.centery,
                                 .length = turn.length,
                                 .height = turn.height,
                                 .edge = turn.edge,
                                 .bones = turn.boneNum,
                                 .warn = warn,
                                 .rise = rise,
                                 .stay = stay,
                                 .mute = mute});
}

// Turns 20 and 23: three to five sides about a point near the box's middle, rising 10 frames after
// `warn` frames of a shown warning and standing 15.
template <class Turn>
void polygon_near_middle(Turn& turn, double warn) {
    turn.edge = choose({3, 4, 5});
    turn.centerx = uniform(300, 340);
    turn.centery = uniform(300, 340);
    throw_polygon(turn, warn, 10, 15, BONEWALL_WARNING_SHOWN);
}

}  // namespace turn_tools
