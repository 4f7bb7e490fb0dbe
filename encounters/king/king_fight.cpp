/*
 * Answers yes-or-no questions from menu, language and shop state, changing none of it.
 */
#include "encounters/king/king_fight.h"

#include "battle/battle_menu.h"
#include "core/flag.h"
#include "core/globals.h"

bool KingFight_IsChosen(double slot) {
    return Battle_GetMenuChoiceEnemy() == Battle_ConvertEnemySlotToMenuChoiceEnemy(slot);
}

bool KingFight_IsEnglish() {
    return global().language == LANGUAGE_ENGLISH;
}

bool KingFight_IsEquipped(int item) {
    // Each item owns one bit: item 3 tests the mask's value 8.
    return (Flag_GetShopMask(FLAG_DYNAMIC_SHOP_EQUIPPED) >> item) & 1;
}
