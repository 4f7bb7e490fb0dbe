#pragma once
// The colour codes of beams, which the swipes and the colour preview share. Their 1 and 2 are
// the other way round from the bones': a blue beam hurts a soul that moves, an orange one a soul
// that stands still.

constexpr int BEAM_TYPE_NORMAL = 0;
constexpr int BEAM_TYPE_BLUE = 1;
constexpr int BEAM_TYPE_ORANGE = 2;

// The beam's own colour: white, or the blue or orange of its code; white for an unknown code.
int Beam_GetColor(double type);
// The colour a swipe or a preview takes for a code: red, aqua or orange; `current` for any other.
int Beam_GetTint(double type, int current);
// Whether a beam of this code hurts a soul whose `moved` is as given; an unknown code never does.
bool Beam_Hurts(double type, double moved);
