#pragma once
// What the king's later turns (13 to 23) share: how each starts and cleans up, the souls they
// switch between, the black cut, the skeleton's strikes put away, their random draws, and the
// polygon of rising bone walls that turns 20, 22 and 23 throw around a centre.

#include <initializer_list>

#include "attacks/bonewall.h"
#include "encounters/king/king_turn_tools.h"

namespace king_turn {

// The pickup heart beside the souls of king_turn_tools.h.
constexpr double kRedPixelSoul = 86;

// Turn event 2 of every one of these turns: both enemies sway and the skeleton looks ahead.
void begin();
// Turn event 3 of every one of these turns: the red soul again, and no random set-up left over.
void finish();
// The fight's black cut, in which the soul can neither move nor be hit.
void cut();
// Destroys the skeleton's strikes and leaves him standing normally with his head centred.
void end_gestures();

double uniform(double a, double b);  // [a, b)
long long uniform_int(double a, double b);  // a to b, both included
double choose(std::initializer_list<double> values);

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

// The blue soul slammed toward a side of the box picked at random, and the skeleton's strike
// toward it, `level` frames a step.
void random_slam(double level);

}  // namespace king_turn
