#pragma once
// The king's sixteenth turn: ten random set-ups between black cuts.

#include "encounters/king/setup_sequence_turn.h"

class turn_16 : public setup_sequence_turn {
    WYRD_OBJECT(turn_16, setup_sequence_turn)
public:
    turn_16();
    void on_user(int event) override;
};
