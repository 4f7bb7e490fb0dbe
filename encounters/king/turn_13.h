#pragma once
// The king's thirteenth turn: the real battle begins with eight random set-ups between black cuts.

#include "encounters/king/setup_sequence_turn.h"

class turn_13 : public setup_sequence_turn {
    WYRD_OBJECT(turn_13, setup_sequence_turn)
public:
    turn_13();
    void on_user(int event) override;
};
