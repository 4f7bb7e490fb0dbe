#pragma once
// The colours of the beam colour codes (BEAM_TYPE_*, hurting by kBeamColours), which the
// swipes and the colour preview share.

#include "battle/battle_bullet.h"

// The beam's own colour: white, or the blue or orange of its code; white for an unknown code.
int Beam_GetColor(double type);
// The colour a swipe or a preview takes for a code: red, aqua or orange; `current` for any other.
int Beam_GetTint(double type, int current);
