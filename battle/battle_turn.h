#pragma once
// The base of every turn object, and the turn counter, timer, turn-info map
// and preparation auto-end switch of the battle.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_turn : public engine::Instance {
    WYRD_OBJECT(battle_turn, engine::Instance)
public:
    void on_user(int event) override;  // the turn's end removes it
    void on_draw() override {}
};

bool Battle_SetTurnNumber(double n);
double Battle_GetTurnNumber();
bool Battle_SetTurnTime(double t);
double Battle_GetTurnTime();
bool Battle_SetTurnInfo(double key, double value);
double Battle_GetTurnInfo(double key, double fallback = 0);
bool Battle_SetTurnPreparationAutoEnd(bool on);
bool Battle_IsTurnPreparationAutoEnd();
bool Battle_IsTurnValid(double value);
