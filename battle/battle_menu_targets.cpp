// The FIGHT and ACT target lists of present enemies, the ACT actions in two columns, and the
// conversion between list rows and enemy slots (the list counts present enemies in slot order).
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_enemy.h"
#include "battle/battle_menu_parts.h"
#include "engine/runtime/scripts.h"

using namespace battle_menu;

double Battle_GetMenuChoiceEnemy() {
    return value_of(&battle::_menu_choice_enemy);
}
bool Battle_SetMenuChoiceEnemy(double choice, bool call) {
    return set_choice(&battle::_menu_choice_enemy, choice, Battle_GetEnemyNumber() - 1, call);
}
double Battle_GetMenuChoiceAction() {
    return value_of(&battle::_menu_choice_action);
}
bool Battle_SetMenuChoiceAction(double choice, bool call) {
    return set_choice(&battle::_menu_choice_action, choice, kMenuActions - 1, call);
}

double Battle_ConvertEnemySlotToMenuChoiceEnemy(double slot) {
    if (!Battle_IsEnemySlotValid(slot) || !whole(slot) || !enemy_present(static_cast<int>(slot)))
        return -1;
    double below = 0;
    for (int s = 0; s < slot; ++s)
        if (enemy_present(s)) below += 1;
    return below;
}

double Battle_ConvertMenuChoiceEnemyToEnemySlot(double choice) {
    if (!whole(choice) || choice < 0) return -1;
    double seen = 0;
    for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot) {
        if (!enemy_present(slot)) continue;
        if (seen == choice) return slot;
        seen += 1;
    }
    return -1;
}

namespace {

// Present enemies in slot order, a spareable one in yellow.
std::string enemy_list() {
    std::string text;
    for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot) {
        if (!enemy_present(slot)) continue;
        if (Battle_IsEnemySpareable(slot)) text += kSpareableColor;
        text += Battle_GetEnemyName(slot) + kPlainColor + "&";
    }
    return text;
}

double chosen_enemy_actions(const battle& b) {
    return Battle_GetEnemyActionNumber(
        Battle_ConvertMenuChoiceEnemyToEnemySlot(b._menu_choice_enemy));
}

}  // namespace

namespace battle_menu {

void open_enemy_list(battle& b) {
    if (b._menu_choice_enemy >= Battle_GetEnemyNumber()) Battle_SetMenuChoiceEnemy(0, false);
    Battle_SetDialog(enemy_list(), true);
}

// Cancel and confirm in one frame go back to the buttons and then on all the same.
void step_enemy_list(const battle& b, int next_menu) {
    const ListCursor enemies = box_list();
    enemies.move(b._menu_choice_enemy, Battle_GetEnemyNumber(),
                 stored_by(Battle_SetMenuChoiceEnemy));
    place_soul(enemies, b._menu_choice_enemy);
    if (ListCursor::cancelled()) Battle_SetMenu(BATTLE_MENU_BUTTON);
    if (enemies.confirmed()) Battle_SetMenu(next_menu);
}

// Actions 0, 2, 4 in the left column, 1, 3, 5 in the right.
void open_actions(battle& b) {
    const double slot = Battle_ConvertMenuChoiceEnemyToEnemySlot(b._menu_choice_enemy);
    const double number = Battle_GetEnemyActionNumber(slot);
    if (b._menu_choice_action >= number) Battle_SetMenuChoiceAction(0, false);
    std::string columns[2];
    for (int action = 0; action < std::min<double>(number, kMenuActions); ++action)
        columns[action % 2] += Battle_GetEnemyActionName(slot, action) + "&";
    Battle_SetDialog(columns[0], true, 0);
    Battle_SetDialog(columns[1], true, 1);
}

// Up and down move by a row of two; left and right within the row.
void step_actions(const battle& b) {
    const ListCursor actions = box_list(ListCursor::AllFour, 2);
    actions.move(b._menu_choice_action, chosen_enemy_actions(b),
                 stored_by(Battle_SetMenuChoiceAction));
    place_soul(actions, b._menu_choice_action);
    if (ListCursor::cancelled())
        Battle_SetMenu(BATTLE_MENU_ACT_ENEMY);
    else if (actions.confirmed())
        Battle_EndMenu();
}

}  // namespace battle_menu

WYRD_EXPORT(Battle_GetMenuChoiceEnemy);
WYRD_EXPORT(Battle_SetMenuChoiceEnemy, -1, 1);
WYRD_EXPORT(Battle_GetMenuChoiceAction);
WYRD_EXPORT(Battle_SetMenuChoiceAction, -1, 1);
WYRD_EXPORT(Battle_ConvertEnemySlotToMenuChoiceEnemy, -1);
WYRD_EXPORT(Battle_ConvertMenuChoiceEnemyToEnemySlot, -1);
