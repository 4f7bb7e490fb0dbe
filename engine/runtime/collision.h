#pragma once
// Collisions between instances, by their masks under scale and rotation.
// A mask is the instance's mask sprite, or its sprite; an instance with a zero
// scale, or with neither sprite, never collides. Invisible instances collide.
// Targets are object types (descendants included), instance ids or kAll.

#include "engine/assets/assets.h"
#include "engine/runtime/instance.h"

namespace engine {

// False when the instance cannot collide (no mask, or a zero scale).
bool shape_of(const Instance& inst, double at_x, double at_y, Shape& out);
bool shapes_overlap(const Shape& a, const Shape& b);
bool shape_overlaps_rect(const Shape& s, double x1, double y1, double x2, double y2);
bool shape_overlaps_line(const Shape& s, double x1, double y1, double x2, double y2);

bool instances_overlap(const Instance& a, const Instance& b);
// The first instance of target that self's mask would meet with self placed at (x, y).
Instance* instance_place(const Instance& self, double x, double y, double target);
bool place_meeting(const Instance& self, double x, double y, double target);
// Precise: against masks; otherwise against the bounding boxes.
Instance* collision_point(double x, double y, double target, bool precise, const Instance* notme);
Instance* collision_rectangle(double x1, double y1, double x2, double y2, double target,
                              bool precise, const Instance* notme);
Instance* collision_line(double x1, double y1, double x2, double y2, double target, bool precise,
                         const Instance* notme);
Instance* instance_position(double x, double y, double target);

}  // namespace engine
