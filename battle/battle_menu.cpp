// The menu scripts the battle's states drive: opening a menu, the choices the
// menu state resets, the button menu's narration, and the end of a command.
#include "battle/battle.h"
#include "battle/battle_enemy.h"
#include "battle/battle_util.h"
#include "core/item.h"
#include "core/lang.h"
#include "core/player.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/escape.h"

namespace {

// A choice moves only to a value the menu offers; the enemies hear of it when asked.
bool set_choice(double battle::*field, double choice, double last, bool call) {
    battle* b = the_battle();
    if (!b || choice < 0 || choice > last) return false;
    b->*field = choice;
    if (call) Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_MENU_CHOICE_CHANGE);
    return true;
}

double get_choice(double battle::*field) {
    battle* b = the_battle();
    return b ? b->*field : 0;
}

void each_fight_object(int event) {
    int fight = battle_util::object_named("battle_menu_fight");
    if (fight >= 0) engine::rt().user_event_all(fight, event);
}

// Two chances in 21 of the first line, one each of the next two, otherwise the plain one.
std::string fled_line() {
    long long roll = engine::rng().irandom(20);
    int k = roll <= 1 ? 1 : roll <= 3 ? static_cast<int>(roll) : 0;
    return Lang_GetString("battle.result.fled." + std::to_string(k));
}

void flee(battle& b) {
    Battle_SetState(BATTLE_STATE_RESULT);
    Battle_SetNextState(BATTLE_STATE_RESULT);
    int runner = battle_util::object_named("battle_result_flee");
    if (runner >= 0) engine::rt().create(runner, 0, 0);
    std::string text;
    if (b._reward_exp == 0 && b._reward_gold == 0) {
        text = fled_line();
    } else {
        text = Text_DefineNumber("EXP", b._reward_exp) + Text_DefineNumber("GOLD", b._reward_gold) +
               Lang_GetString("battle.result.fled.reward");
        Player_SetExp(Player_GetExp() + b._reward_exp);
        Player_SetGold(Player_GetGold() + b._reward_gold);
        if (Player_UpdateLv()) battle_util::play_sound("snd_level_up");
    }
    Battle_SetDialog(text, true);
}

}  // namespace

double Battle_GetMenu() {
    battle* b = the_battle();
    return b ? b->_menu : BATTLE_MENU_NONE;
}

bool Battle_SetMenu(double menu, bool call) {
    battle* b = the_battle();
    if (!b) return false;
    b->_menu = menu;
    Battle_SetDialog("", false, 0);
    Battle_SetDialog("", false, 1);
    if (menu == BATTLE_MENU_BUTTON && !b->_menu_dialog.empty()) Battle_SetDialog(b->_menu_dialog);
    if (call) Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_MENU_CHANGE);
    return true;
}

bool Battle_EndMenu() {
    battle* b = the_battle();
    if (!b || b->_state != BATTLE_STATE_MENU) return false;
    Battle_SetMenu(BATTLE_MENU_NONE, false);
    const double command = b->_menu_choice_button;
    const bool second_mercy_line = command == BATTLE_COMMAND_MERCY && b->_menu_choice_mercy == 1;
    if (command == BATTLE_COMMAND_ITEM) {
        double item = Item_Get(b->_menu_choice_item);
        b->_menu_item_used_last = item;
        Item_CallEvent(item, ITEM_EVENT_USE, b->_menu_choice_item);
    }
    if (command == BATTLE_COMMAND_FIGHT) each_fight_object(2);
    if (second_mercy_line) b->_menu_fleeable = 0;
    Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_MENU_END);
    if (Battle_GetEnemyNumber() > 0) {
        if (second_mercy_line && b->_menu_fleeable == 1)
            flee(*b);
        else
            Battle_GotoNextState();
    }
    return true;
}

std::string Battle_GetMenuDialog() {
    battle* b = the_battle();
    return b ? b->_menu_dialog : "";
}

bool Battle_SetMenuDialog(const std::string& text) {
    battle* b = the_battle();
    if (!b) return false;
    b->_menu_dialog = text;
    return true;
}

double Battle_GetMenuChoiceButton() {
    return get_choice(&battle::_menu_choice_button);
}
bool Battle_SetMenuChoiceButton(double choice, bool call) {
    return set_choice(&battle::_menu_choice_button, choice, BATTLE_COMMAND_MERCY, call);
}
double Battle_GetMenuChoiceEnemy() {
    return get_choice(&battle::_menu_choice_enemy);
}
bool Battle_SetMenuChoiceEnemy(double choice, bool call) {
    return set_choice(&battle::_menu_choice_enemy, choice, Battle_GetEnemyNumber() - 1, call);
}
double Battle_GetMenuChoiceAction() {
    return get_choice(&battle::_menu_choice_action);
}
bool Battle_SetMenuChoiceAction(double choice, bool call) {
    return set_choice(&battle::_menu_choice_action, choice, 5, call);
}
double Battle_GetMenuChoiceMercy() {
    return get_choice(&battle::_menu_choice_mercy);
}

bool Battle_SetFleeable(bool on) {
    battle* b = the_battle();
    if (!b) return false;
    b->_menu_fleeable = on ? 1 : 0;
    return true;
}

bool Battle_IsFleeable() {
    battle* b = the_battle();
    return b && b->_menu_fleeable == 1;
}

// ---- by name ----
WYRD_SCRIPT(Battle_GetMenu) {
    return Battle_GetMenu();
}
WYRD_SCRIPT(Battle_SetMenu) {
    return Battle_SetMenu(a.number(0, BATTLE_MENU_NONE), a.number(1, 1) > 0.5);
}
WYRD_SCRIPT(Battle_EndMenu) {
    return Battle_EndMenu();
}
WYRD_SCRIPT(Battle_GetMenuDialog) {
    return Battle_GetMenuDialog();
}
WYRD_SCRIPT(Battle_SetMenuDialog) {
    return Battle_SetMenuDialog(a.text(0));
}
WYRD_SCRIPT(Battle_GetMenuChoiceButton) {
    return Battle_GetMenuChoiceButton();
}
WYRD_SCRIPT(Battle_SetMenuChoiceButton) {
    return Battle_SetMenuChoiceButton(a.number(0, -1), a.number(1, 1) > 0.5);
}
WYRD_SCRIPT(Battle_GetMenuChoiceEnemy) {
    return Battle_GetMenuChoiceEnemy();
}
WYRD_SCRIPT(Battle_SetMenuChoiceEnemy) {
    return Battle_SetMenuChoiceEnemy(a.number(0, -1), a.number(1, 1) > 0.5);
}
WYRD_SCRIPT(Battle_GetMenuChoiceAction) {
    return Battle_GetMenuChoiceAction();
}
WYRD_SCRIPT(Battle_SetMenuChoiceAction) {
    return Battle_SetMenuChoiceAction(a.number(0, -1), a.number(1, 1) > 0.5);
}
WYRD_SCRIPT(Battle_GetMenuChoiceMercy) {
    return Battle_GetMenuChoiceMercy();
}
WYRD_SCRIPT(Battle_SetFleeable) {
    return Battle_SetFleeable(a.number(0) > 0.5);
}
WYRD_SCRIPT(Battle_IsFleeable) {
    return Battle_IsFleeable();
}
