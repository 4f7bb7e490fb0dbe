// The MERCY menu: Spare and, where the encounter offers it, Flee, or up to three custom lines;
// the fleeable mark; and the flight when Flee succeeds.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_enemy.h"
#include "battle/battle_menu_parts.h"
#include "battle/battle_util.h"
#include "core/lang.h"
#include "core/player.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/escape.h"

using namespace battle_menu;

namespace {

// Without custom lines the second line is Flee, there only while the encounter offers it.
double mercy_lines(const battle& b) {
    // The flee flag is added as a number: 0 leaves Spare as the one line, 1 makes two lines.
    return b._menu_choice_mercy_override == 1 ? b._menu_choice_mercy_override_number
                                              : 1 + b._menu_mercy_flee_enabled;
}

// Guards the cast to an array index: 0, 1 and 2 pass, while 1.5, -1, 3, NaN and infinity are
// refused.
bool mercy_line_ok(double line) {
    return whole(line) && line >= 0 && line < kMercyLinesMax;
}

bool any_spareable() {
    for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot)
        if (Battle_IsEnemySpareable(slot)) return true;
    return false;
}

// Two chances in 21 of the first line, one each of the next two, otherwise the plain one.
std::string fled_line() {
    long long roll = engine::rng().irandom(20);
    int k = roll <= 1 ? 1 : roll <= 3 ? static_cast<int>(roll) : 0;
    return Lang_GetString("battle.result.fled." + std::to_string(k));
}

}  // namespace

double Battle_GetMenuChoiceMercy() {
    return value_of(&battle::_menu_choice_mercy);
}
bool Battle_SetMenuChoiceMercy(double choice, bool call) {
    battle* b = the_battle();
    if (!b) return false;
    // The highest index allowed: three custom lines give 2. Without them it is 1 whether or not
    // Flee is offered, and open_mercy puts a leftover 1 back to 0.
    const double last =
        b->_menu_choice_mercy_override == 1 ? b->_menu_choice_mercy_override_number - 1 : 1;
    return set_choice(&battle::_menu_choice_mercy, choice, last, call);
}

// Switches the whole list over: the choice's limit, the line count and the text all branch on this
// flag. The stored names and count stay as they were.
bool Battle_SetMenuChoiceMercyOverride(bool on) {
    return set_flag(&battle::_menu_choice_mercy_override, on);
}
bool Battle_IsMenuChoiceMercyOverride() {
    return is_set(&battle::_menu_choice_mercy_override);
}

bool Battle_SetMenuChoiceMercyOverrideNumber(double number) {
    battle* b = the_battle();
    // A refused number leaves the old count in place. The choice is not touched here, so one that
    // now lies past the end waits for open_mercy to reset it.
    if (!b || !whole(number) || number < 1 || number > kMercyLinesMax) return false;
    b->_menu_choice_mercy_override_number = number;
    return true;
}
double Battle_GetMenuChoiceMercyOverrideNumber() {
    battle* b = the_battle();
    return b ? b->_menu_choice_mercy_override_number : 1;
}

bool Battle_SetMenuChoiceMercyOverrideName(double line, const std::string& text) {
    battle* b = the_battle();
    // The line is checked against the maximum, not the current count, so names may be filled in
    // before the count is raised.
    if (!b || !mercy_line_ok(line)) return false;
    b->_menu_choice_mercy_override_name[static_cast<size_t>(line)] = text;
    return true;
}
std::string Battle_GetMenuChoiceMercyOverrideName(double line) {
    battle* b = the_battle();
    if (!b || !mercy_line_ok(line)) return "";
    return b->_menu_choice_mercy_override_name[static_cast<size_t>(line)];
}

// Set this before the menu opens: the text is built once in open_mercy, while step_mercy counts
// the lines afresh on every call.
bool Battle_SetMenuMercyFleeEnabled(bool on) {
    return set_flag(&battle::_menu_mercy_flee_enabled, on);
}
bool Battle_IsMenuMercyFleeEnabled() {
    return is_set(&battle::_menu_mercy_flee_enabled);
}
// Separate from the flag that puts Flee in the list: neither open_mercy nor mercy_lines reads this
// mark.
bool Battle_SetFleeable(bool on) {
    return set_flag(&battle::_menu_fleeable, on);
}
bool Battle_IsFleeable() {
    return is_set(&battle::_menu_fleeable);
}

namespace battle_menu {

// Spare, yellow while any enemy may be spared, and Flee where the encounter offers it; or the
// custom lines.
void open_mercy(battle& b) {
    std::string text;
    if (b._menu_choice_mercy_override != 1) {
        // The choice survives from the last opening. With Flee off a kept 1 is past the end and
        // goes back to 0; with Flee on both 0 and 1 stand. Passing false keeps the enemies from
        // hearing of this correction.
        if (b._menu_choice_mercy > b._menu_mercy_flee_enabled) Battle_SetMenuChoiceMercy(0, false);
        if (any_spareable()) text += kSpareableColor;
        text += Lang_GetString("battle.menu.mercy.spare");
        // Flee starts with the plain colour so that Spare's yellow does not run on into it.
        if (b._menu_mercy_flee_enabled == 1)
            text += std::string("&") + kPlainColor + Lang_GetString("battle.menu.mercy.flee");
    } else {
        if (b._menu_choice_mercy >= b._menu_choice_mercy_override_number)
            Battle_SetMenuChoiceMercy(0, false);
        // The setter already holds the count to this maximum; the cap here keeps the index in
        // range whatever the field contains.
        const double lines = std::min<double>(b._menu_choice_mercy_override_number, kMercyLinesMax);
        for (int line = 0; line < lines; ++line)
            text += b._menu_choice_mercy_override_name[static_cast<size_t>(line)] + "&";
    }
    Battle_SetDialog(text, true);
}

void step_mercy(const battle& b) {
    const ListCursor lines = box_list();
    // The move stores its result through the setter, so the heart is placed after it, from the
    // choice as it now stands.
    lines.move(b._menu_choice_mercy, mercy_lines(b), stored_by(Battle_SetMenuChoiceMercy));
    place_soul(lines, b._menu_choice_mercy);
    // Cancel wins when both keys come in one frame, unlike in the enemy list, where confirm still
    // goes through.
    if (ListCursor::cancelled())
        Battle_SetMenu(BATTLE_MENU_BUTTON);
    else if (lines.confirmed())
        Battle_EndMenu();
}

void flee(battle& b) {
    Battle_SetState(BATTLE_STATE_RESULT);
    Battle_SetNextState(BATTLE_STATE_RESULT);
    int runner = battle_util::object_named("battle_result_flee");
    // The runner takes the soul's position when it is created, so 0, 0 matters only if there is no
    // soul. If the object is not found, the text is still shown.
    if (runner >= 0) engine::rt().create(runner, 0, 0);
    std::string text;
    // Either reward alone is enough for the reward text; the random line needs both to be 0.
    if (b._reward_exp == 0 && b._reward_gold == 0) {
        text = fled_line();
    } else {
        // The numbers are defined ahead of the line that is to show them.
        text = Text_DefineNumber("EXP", b._reward_exp) + Text_DefineNumber("GOLD", b._reward_gold) +
               Lang_GetString("battle.result.fled.reward");
        Player_SetExp(Player_GetExp() + b._reward_exp);
        Player_SetGold(Player_GetGold() + b._reward_gold);
        // The level is updated after the EXP is added, so that it is worked out from the new
        // total.
        if (Player_UpdateLv()) battle_util::play_sound("snd_level_up");
    }
    Battle_SetDialog(text, true);
}

}  // namespace battle_menu

WYRD_EXPORT(Battle_GetMenuChoiceMercy);
WYRD_EXPORT(Battle_SetMenuChoiceMercy, -1, 1);
WYRD_EXPORT(Battle_SetMenuChoiceMercyOverride);
WYRD_EXPORT(Battle_IsMenuChoiceMercyOverride);
WYRD_EXPORT(Battle_SetMenuChoiceMercyOverrideNumber, -1);
WYRD_EXPORT(Battle_GetMenuChoiceMercyOverrideNumber);
WYRD_EXPORT(Battle_SetMenuChoiceMercyOverrideName, -1);
WYRD_EXPORT(Battle_GetMenuChoiceMercyOverrideName, -1);
WYRD_EXPORT(Battle_SetMenuMercyFleeEnabled);
WYRD_EXPORT(Battle_IsMenuMercyFleeEnabled);
WYRD_EXPORT(Battle_SetFleeable);
WYRD_EXPORT(Battle_IsFleeable);
