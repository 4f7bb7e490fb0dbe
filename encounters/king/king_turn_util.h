#pragma once
// What the king's turns reach for again and again: the three figures of the fight, tweens of
// their fields (with a delay, as the turns' tables give them), and the beam cannon that glides
// in from a random corner of the screen.

#include <string>

#include "engine/runtime/instance.h"

// The soul modes the turns set, by object number.
inline constexpr double kRedSoul = 187, kBlueSoul = 98;

class enemy_Borvak;
class enemy_Rell;
class effect_borvak;
class battle_board;
class bullet_zk;

// The figures of the fight, or nullptr outside it.
enemy_Borvak* King_Get();
enemy_Rell* King_GetSkeleton();
effect_borvak* King_GetBackdrop();

// A field of `inst` tweened from `from` to `to` over `frames`, starting `delay` frames on.
void King_Tween(const engine::Instance& inst, const std::string& field, int curve, int ease, double from,
                double to, double frames, double delay = 0);

// A cannon from a random corner of the screen to a random point near that corner, turning
// from the direction of the soul seen from the top-left corner (less 90) to the soul as seen
// from its target; squashed to `scale_y`, firing `release_delay` frames after it arrives.
bullet_zk* King_CornerCannon(double release_delay, double scale_y);
