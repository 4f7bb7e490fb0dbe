#pragma once
// The CORE's twelve turns, turn_VXTNEO0 to turn_VXTNEO11: the machine never attacks,
// so each is the plain base turn, set no box of its own and ends on its first frame.

#include <cstddef>

#include "battle/battle_turn.h"

template <std::size_t N>
class turn_VXTNEO : public battle_turn {
    WYRD_OBJECT(turn_VXTNEO, battle_turn)
};
