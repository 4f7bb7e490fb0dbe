#pragma once
// The scenery the last turn's box flies through: each place a set of drifting layers, each
// layer made blurred, drifting slowly left at 2.5 times its size, then given its own speed,
// size, blur and tint.

#include "engine/runtime/instance.h"

// The city at night: the far skyline, roofs, and the blocks nearest the box, each row
// drifting left a little faster than the one behind it.
void finale_city();
// The pines that run past the box; the turn keeps the strip endless.
engine::Instance& finale_forest();
// The fog that covers the forest's end; the turn fades it in.
engine::Instance& finale_fog();
// The castle on its hill and the floor band under the box.
void finale_castle();
// The hall of the core with its glowing heart.
void finale_core();
// Four stretches of the core's wall side by side.
void finale_core_wall();
// One pillar of the core hall drifting past in front of the wall.
void finale_pillar();
