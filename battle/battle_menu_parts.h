#pragma once
// What the battle menu files share among themselves: the choice and switch helpers, the list
// cursor laid on the box, and each menu's opening and step (block A of the battle's step).
// Nothing outside battle_menu*.cpp includes this.

#include <cmath>
#include <functional>

#include "battle/battle.h"
#include "core/list_cursor.h"

namespace battle_menu {

constexpr int kMenuActions = 6;  // two columns of three rows
constexpr int kItemWindowLines = 3;
constexpr int kMercyLinesMax = 3;
constexpr const char* kSpareableColor = "{color `yellow`}";
constexpr const char* kPlainColor = "{color `white`}";

inline bool whole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

// A choice moves only to a whole value the menu offers; the enemies hear of it when asked.
bool set_choice(double battle::*field, double choice, double last, bool call);
double value_of(double battle::*field);
bool set_flag(double battle::*field, bool on);
bool is_set(double battle::*field);
bool enemy_present(int slot);

// A list in the box: its first row under the box's top left corner, rows 32 px apart and a
// second column 256 px to the right.
ListCursor box_list(ListCursor::Keys keys = ListCursor::UpDown, int columns = 1);
// Where a cursor's move goes: the choice's setter, with the enemies' event.
std::function<void(double)> stored_by(bool (*setter)(double, bool));
// The heart on a cursor's entry: every soul goes there.
void place_soul(const ListCursor& cursor, double entry);

// Each menu's opening (from Battle_SetMenu) and its step in the menu state.
void step_buttons(const battle& b);
void open_enemy_list(battle& b);
void step_enemy_list(const battle& b, int next_menu);
void open_actions(battle& b);
void step_actions(const battle& b);
void open_items();
void step_items(const battle& b);
void open_mercy(battle& b);
void step_mercy(const battle& b);
void open_aim(battle& b);
// The FIGHT slash and damage timers count down to 0, and the step after that ends their menu.
void count_down(double& time, bool (*end)());
void flee(battle& b);

}  // namespace battle_menu
