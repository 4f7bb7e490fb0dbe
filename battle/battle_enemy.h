#pragma once
// The base of every enemy, and the three enemy slots of the battle with the
// data kept per slot: name, spare mark, ACT actions, centre point and DEF.

#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class battle_enemy : public engine::Instance {
    WYRD_OBJECT(battle_enemy, engine::Instance)
public:
    double _enemy_slot = -1;
    WYRD_FIELD(_enemy_slot);

    void on_create() override;
    // The cyan soul's time stop holds every enemy and lets them go again; an enemy that moves on
    // its own, as the practice fight's bobs, stops and goes on here.
    virtual void set_time_running(bool running) {}
};

bool Battle_CallEnemyEvent(double event, double slot = -1);
bool Battle_SetEnemy(double enemy, double slot);
// The slot's instance id, or engine::kNoInstance.
double Battle_GetEnemy(double slot);
double Battle_GetEnemyNumber();
bool Battle_RemoveEnemy(double slot);
bool Battle_IsEnemySlotValid(double slot);
bool Battle_IsEnemyValid(double value);

bool Battle_SetEnemyName(double slot, const std::string& name);
std::string Battle_GetEnemyName(double slot);
bool Battle_SetEnemyActionNumber(double slot, double number);
double Battle_GetEnemyActionNumber(double slot);
bool Battle_SetEnemyActionName(double slot, double action, const std::string& name);
std::string Battle_GetEnemyActionName(double slot, double action);
bool Battle_SetEnemySpareable(double slot, bool spareable);
bool Battle_IsEnemySpareable(double slot);
bool Battle_SetEnemyCenterPos(double slot, double x, double y);
double Battle_GetEnemyCenterPosX(double slot);
double Battle_GetEnemyCenterPosY(double slot);
bool Battle_SetEnemyDEF(double slot, double def);
double Battle_GetEnemyDEF(double slot);
