#pragma once
// Small helpers many parts of the game call: colour names, the family test's
// topmost ancestor, the frame-skip setting, and the empty macro scripts.

#include <string>

double GetColorFromString(const std::string& name);
// The topmost ancestor of a type that has a parent; -1 for a type without one and for no type.
double Object_GetBaseParent(double object);
bool Game_SetFrameSkip(double amount);
double Game_GetFrameSkip();
double scr_add(double a, double b);
