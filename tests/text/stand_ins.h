#pragma once
// Objects that texts reach by name (the overworld player and characters, the
// speech bubble, the enemies of the king fight and the practice fight) come
// from other folders, some not yet built. Where one is missing, a stand-in of
// that name with the fields the text commands touch takes its place in the
// tests, so the commands can be seen to work against any instance with those
// fields. Stand-ins join the object table before the test's game starts.

#include <string_view>

#include "engine/runtime/instance.h"

// Registers the stand-ins for every missing type, once; call before a Runtime exists.
void TextStandIns_Register();
// An instance of the object named, real or stand-in.
engine::Instance* TextStandIns_Create(std::string_view object, double x = 0, double y = 0);
// The frames an instance of `char` was told to walk towards dir (stand-ins only; -1 otherwise).
double TextStandIns_Move(const engine::Instance& character, double dir);
