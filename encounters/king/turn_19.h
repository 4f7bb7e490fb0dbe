#pragma once
// The king's turn 19: twelve random set-ups between black cuts, the skeleton sweating.

#include "encounters/king/setup_sequence_turn.h"

class turn_19 : public setup_sequence_turn {
    WYRD_OBJECT(turn_19, setup_sequence_turn)
public:
    turn_19();
    void on_user(int event) override;
};
