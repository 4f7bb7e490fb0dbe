#include "encounters/king/king_fight.h"

#include <cmath>

#include "battle/battle_menu.h"
#include "core/flag.h"
#include "core/globals.h"

bool KingFight_IsChosen(double slot) {
    return Battle_GetMenuChoiceEnemy() == Battle_ConvertEnemySlotToMenuChoiceEnemy(slot);
}

bool KingFight_IsEnglish() {
    return global().language == LANGUAGE_ENGLISH;
}

// A bit is read as the mask shifted right by its number, modulo 2.
bool KingFight_IsEquipped(int item) {
    double mask = Flag_Get(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, 0).number();
    return std::fmod(std::floor(mask / std::pow(2.0, item)), 2) == 1;
}
