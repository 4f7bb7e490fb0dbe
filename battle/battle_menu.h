#pragma once
// The battle menus the player picks a command in: opening a menu and typing its
// list, the choices, the MERCY settings, the FIGHT sub-menus and their timers,
// the end of a command, and the conversion between list rows and enemy slots.

#include <string>

// ---- menus ----
double Battle_GetMenu();
bool Battle_SetMenu(double menu, bool call = true);
bool Battle_EndMenu();
std::string Battle_GetMenuDialog();
bool Battle_SetMenuDialog(const std::string& text);
double Battle_GetMenuItemUsedLast();

// ---- choices: a value out of range is refused and changes nothing ----
double Battle_GetMenuChoiceButton();
bool Battle_SetMenuChoiceButton(double choice, bool call = true);
double Battle_GetMenuChoiceEnemy();
bool Battle_SetMenuChoiceEnemy(double choice, bool call = true);
double Battle_GetMenuChoiceAction();
bool Battle_SetMenuChoiceAction(double choice, bool call = true);
double Battle_GetMenuChoiceItem();
// Also scrolls the three-line item window onto the slot and types it again.
bool Battle_SetMenuChoiceItem(double slot, bool call = true);
double Battle_GetMenuChoiceMercy();
bool Battle_SetMenuChoiceMercy(double choice, bool call = true);

// ---- MERCY ----
bool Battle_SetMenuChoiceMercyOverride(bool on);
bool Battle_IsMenuChoiceMercyOverride();
bool Battle_SetMenuChoiceMercyOverrideNumber(double number);
double Battle_GetMenuChoiceMercyOverrideNumber();
bool Battle_SetMenuChoiceMercyOverrideName(double line, const std::string& text);
std::string Battle_GetMenuChoiceMercyOverrideName(double line);
bool Battle_SetMenuMercyFleeEnabled(bool on);
bool Battle_IsMenuMercyFleeEnabled();
bool Battle_SetFleeable(bool on);
bool Battle_IsFleeable();

// ---- FIGHT sub-menus ----
bool Battle_SetMenuFightDamage(double damage);
double Battle_GetMenuFightDamage();
bool Battle_SetMenuFightAnimTime(double time);
double Battle_GetMenuFightAnimTime();
bool Battle_SetMenuFightDamageTime(double time);
double Battle_GetMenuFightDamageTime();
bool Battle_EndMenuFightAim();
bool Battle_EndMenuFightAnim();
bool Battle_EndMenuFightDamage();

// ---- list rows and enemy slots ----
double Battle_ConvertEnemySlotToMenuChoiceEnemy(double slot);
double Battle_ConvertMenuChoiceEnemyToEnemySlot(double choice);
