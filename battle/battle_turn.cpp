/*
 * Keeps the turn data on the battle instance rather than on the turn objects, so values written by
 * one turn stay there for the next until overwritten. Without a battle the setters return false
 * and store nothing, while the getters fall back to 0, false or the caller's value. The turn
 * object itself only reacts to its end event, by destroying itself.
 */
#include "battle/battle_turn.h"

#include "battle/battle.h"
#include "battle/battle_util.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(battle_turn, 198);

void battle_turn::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_TURN_END) engine::rt().destroy(this);
}

bool Battle_SetTurnNumber(double n) {
    battle* b = the_battle();
    if (!b) return false;
    b->_turn_number = n;
    return true;
}

double Battle_GetTurnNumber() {
    battle* b = the_battle();
    return b ? b->_turn_number : 0;
}

bool Battle_SetTurnTime(double t) {
    battle* b = the_battle();
    if (!b) return false;
    b->_turn_time = t;
    return true;
}

double Battle_GetTurnTime() {
    battle* b = the_battle();
    return b ? b->_turn_time : 0;
}

bool Battle_SetTurnInfo(double key, double value) {
    battle* b = the_battle();
    if (!b) return false;
    b->_turn_info[key] = value;
    return true;
}

// The lookup uses find, so asking for an absent key does not create it. A stored 0 is returned as
// 0, not replaced by the fallback.
double Battle_GetTurnInfo(double key, double fallback) {
    battle* b = the_battle();
    if (!b) return fallback;
    auto it = b->_turn_info.find(key);
    return it == b->_turn_info.end() ? fallback : it->second;
}

// The switch is held as a number, and the query below counts only exactly 1 as on.
bool Battle_SetTurnPreparationAutoEnd(bool on) {
    battle* b = the_battle();
    if (!b) return false;
    b->_dialog_enemy_auto_end = on ? 1 : 0;
    return true;
}

bool Battle_IsTurnPreparationAutoEnd() {
    battle* b = the_battle();
    return b && b->_dialog_enemy_auto_end == 1;
}

bool Battle_IsTurnValid(double value) {
    return battle_util::is_of_family(value, battle_turn::type_number());
}

// ---- by name ----
WYRD_EXPORT(Battle_SetTurnNumber);
WYRD_EXPORT(Battle_GetTurnNumber);
WYRD_EXPORT(Battle_SetTurnTime);
WYRD_EXPORT(Battle_GetTurnTime);
WYRD_EXPORT(Battle_SetTurnInfo);
WYRD_EXPORT(Battle_GetTurnInfo);
WYRD_EXPORT(Battle_SetTurnPreparationAutoEnd);
WYRD_EXPORT(Battle_IsTurnPreparationAutoEnd);
// The by-name form carries -1 for its argument, which is_of_family rejects as no object type.
WYRD_EXPORT(Battle_IsTurnValid, -1);
