#pragma once
// What the king's first turns reach for again and again: the three figures of the fight and the
// beam cannon that glides in from a random corner of the screen. (The soul numbers and tweens
// with a delay are in king_turn_tools.h.)

#include "engine/runtime/instance.h"

class enemy_Borvak;
class enemy_Rell;
class effect_borvak;
class battle_board;
class bullet_zk;

// The figures of the fight, or nullptr outside it.
enemy_Borvak* King_Get();
enemy_Rell* King_GetSkeleton();
effect_borvak* King_GetBackdrop();

// A cannon from a random corner of the screen to a random point near that corner, turning
// from the direction of the soul seen from the top-left corner (less 90) to the soul as seen
// from its target; squashed to `scale_y`, firing `release_delay` frames after it arrives.
bullet_zk* King_CornerCannon(double release_delay, double scale_y);
