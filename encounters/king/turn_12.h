#pragma once
// The king's twelfth turn, the talk: no attack and no time limit. The skeleton asks the king
// for a word with the player, the king agrees and leaves to music of his own, and the skeleton
// begs the player to reset and spare them both; at the dusty MERCY button's mention the king
// comes back and breaks it, and that scene ends the turn.

#include "battle/battle_turn_kit.h"

class turn_12 : public battle_turn_kit {
    WYRD_OBJECT(turn_12, battle_turn_kit)
public:
    turn_12();
    void on_user(int event) override;
};
