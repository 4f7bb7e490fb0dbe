#pragma once
// What the king's turns from the thirteenth on share at their start and their end.

// At the turn's start: the king and the skeleton sway, the skeleton with the face given.
void LateTurn_Begin(double skeleton_face = 2);
// At the turn's end: the red soul again, and no random set-up left over.
void LateTurn_Finish();
