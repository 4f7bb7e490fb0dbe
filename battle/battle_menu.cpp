// The battle menus: opening each one with its list, the choices and their
// ranges, the MERCY settings, the FIGHT sub-menus, the end of a command with the
// item use and the flight, and block A of the battle's step, which reads the
// open menu's input and places the soul on the chosen row.
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_enemy.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_item_scrollbar.h"
#include "battle/battle_util.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/item.h"
#include "core/lang.h"
#include "core/player.h"
#include "engine/audio/audio.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/escape.h"

namespace {

constexpr int kMenuActions = 6;  // two columns of three rows
constexpr int kItemWindowLines = 3;
constexpr int kMercyLinesMax = 3;
constexpr const char* kSpareableColor = "{color `yellow`}";
constexpr const char* kPlainColor = "{color `white`}";

bool whole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

// A choice moves only to a whole value the menu offers; the enemies hear of it when asked.
bool set_choice(double battle::*field, double choice, double last, bool call) {
    battle* b = the_battle();
    if (!b || !whole(choice) || choice < 0 || choice > last) return false;
    b->*field = choice;
    if (call) Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_MENU_CHOICE_CHANGE);
    return true;
}

double value_of(double battle::*field) {
    battle* b = the_battle();
    return b ? b->*field : 0;
}

bool set_flag(double battle::*field, bool on) {
    battle* b = the_battle();
    if (!b) return false;
    b->*field = on ? 1 : 0;
    return true;
}

bool is_set(double battle::*field) {
    battle* b = the_battle();
    return b && b->*field == 1;
}

void each_fight_object(int event) {
    engine::rt().user_event_all(battle_menu_fight::type_number(), event);
}

bool enemy_present(int slot) {
    return Battle_GetEnemy(slot) != engine::kNoInstance;
}

// ---------------------------------------------------------------- menu texts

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

void open_enemy_list(battle& b) {
    if (b._menu_choice_enemy >= Battle_GetEnemyNumber()) Battle_SetMenuChoiceEnemy(0, false);
    Battle_SetDialog(enemy_list(), true);
}

// An aim object only of the FIGHT family: anything else leaves the menu waiting, soul hidden.
void open_aim(battle& b) {
    b._menu_fight_anim_time = 0;
    b._menu_fight_damage_time = 0;
    const double fight = Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, -1).number();
    if (fight < engine::kFirstInstanceId &&
        battle_util::is_of_family(fight, battle_menu_fight::type_number()))
        engine::rt().create(static_cast<int>(fight), 0, 0);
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

void open_items() {
    Battle_SetMenuChoiceItem(0, false);
    engine::rt().create<battle_menu_item_scrollbar>(0, 0);
}

bool any_spareable() {
    for (int slot = 0; slot < BATTLE_ENEMY_SLOT_COUNT; ++slot)
        if (Battle_IsEnemySpareable(slot)) return true;
    return false;
}

// Spare, yellow while any enemy may be spared, and Flee where the encounter offers it; or the
// custom lines.
void open_mercy(battle& b) {
    std::string text;
    if (b._menu_choice_mercy_override != 1) {
        if (b._menu_choice_mercy > b._menu_mercy_flee_enabled) Battle_SetMenuChoiceMercy(0, false);
        if (any_spareable()) text += kSpareableColor;
        text += Lang_GetString("battle.menu.mercy.spare");
        if (b._menu_mercy_flee_enabled == 1)
            text += std::string("&") + kPlainColor + Lang_GetString("battle.menu.mercy.flee");
    } else {
        if (b._menu_choice_mercy >= b._menu_choice_mercy_override_number)
            Battle_SetMenuChoiceMercy(0, false);
        const double lines = std::min<double>(b._menu_choice_mercy_override_number, kMercyLinesMax);
        for (int line = 0; line < lines; ++line)
            text += b._menu_choice_mercy_override_name[static_cast<size_t>(line)] + "&";
    }
    Battle_SetDialog(text, true);
}

// ---------------------------------------------------------------- the flight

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

// ---------------------------------------------------------------- opening and ending

double Battle_GetMenu() {
    battle* b = the_battle();
    return b ? b->_menu : BATTLE_MENU_NONE;
}

// The enemies hear of the change before the aim object starts its slash or its damage.
bool Battle_SetMenu(double menu, bool call) {
    battle* b = the_battle();
    if (!b) return false;
    b->_menu = menu;
    Battle_SetDialog("", false, 0);
    Battle_SetDialog("", false, 1);
    if (menu == BATTLE_MENU_BUTTON && !b->_menu_dialog.empty()) Battle_SetDialog(b->_menu_dialog);
    if (menu == BATTLE_MENU_FIGHT_ENEMY || menu == BATTLE_MENU_ACT_ENEMY) open_enemy_list(*b);
    if (menu == BATTLE_MENU_FIGHT_AIM) open_aim(*b);
    if (menu == BATTLE_MENU_ACT_ACTION) open_actions(*b);
    if (menu == BATTLE_MENU_ITEM) open_items();
    if (menu == BATTLE_MENU_MERCY) open_mercy(*b);
    if (call) Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_MENU_CHANGE);
    if (menu == BATTLE_MENU_FIGHT_ANIM) each_fight_object(BATTLE_MENU_FIGHT_EVENT_ANIM);
    if (menu == BATTLE_MENU_FIGHT_DAMAGE) each_fight_object(BATTLE_MENU_FIGHT_EVENT_DAMAGE);
    return true;
}

// The second MERCY line clears the fleeable mark before the enemies answer, so only an enemy
// that sets it again in its answer lets the player flee.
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
    if (command == BATTLE_COMMAND_FIGHT) each_fight_object(BATTLE_MENU_FIGHT_EVENT_END);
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

double Battle_GetMenuItemUsedLast() {
    battle* b = the_battle();
    return b ? b->_menu_item_used_last : -1;
}

// ---------------------------------------------------------------- choices

double Battle_GetMenuChoiceButton() {
    return value_of(&battle::_menu_choice_button);
}
bool Battle_SetMenuChoiceButton(double choice, bool call) {
    return set_choice(&battle::_menu_choice_button, choice, BATTLE_COMMAND_MERCY, call);
}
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
double Battle_GetMenuChoiceItem() {
    return value_of(&battle::_menu_choice_item);
}

// The window keeps its first line unless the chosen slot would fall outside its three lines;
// the list stops at the first slot without an item.
bool Battle_SetMenuChoiceItem(double slot, bool call) {
    battle* b = the_battle();
    if (!b || !whole(slot) || slot < 0 || slot >= Item_GetNumber()) return false;
    b->_menu_choice_item = slot;
    double& first = b->_menu_choice_item_first;
    while (slot >= first + kItemWindowLines) first += 1;
    while (slot < first) first -= 1;
    std::string text;
    for (double s = first; s < first + kItemWindowLines; ++s) {
        const double item = Item_Get(s);
        if (!Item_IsValid(item)) break;
        text += "* " + Text_EscapePlain(Item_GetName(item)) + "&";
    }
    Battle_SetDialog(text, true);
    if (call) Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_MENU_CHOICE_CHANGE);
    return true;
}

double Battle_GetMenuChoiceMercy() {
    return value_of(&battle::_menu_choice_mercy);
}
bool Battle_SetMenuChoiceMercy(double choice, bool call) {
    battle* b = the_battle();
    if (!b) return false;
    const double last =
        b->_menu_choice_mercy_override == 1 ? b->_menu_choice_mercy_override_number - 1 : 1;
    return set_choice(&battle::_menu_choice_mercy, choice, last, call);
}

// ---------------------------------------------------------------- MERCY

bool Battle_SetMenuChoiceMercyOverride(bool on) {
    return set_flag(&battle::_menu_choice_mercy_override, on);
}
bool Battle_IsMenuChoiceMercyOverride() {
    return is_set(&battle::_menu_choice_mercy_override);
}

bool Battle_SetMenuChoiceMercyOverrideNumber(double number) {
    battle* b = the_battle();
    if (!b || !whole(number) || number < 1 || number > kMercyLinesMax) return false;
    b->_menu_choice_mercy_override_number = number;
    return true;
}
double Battle_GetMenuChoiceMercyOverrideNumber() {
    battle* b = the_battle();
    return b ? b->_menu_choice_mercy_override_number : 1;
}

namespace {
bool mercy_line_ok(double line) {
    return whole(line) && line >= 0 && line < kMercyLinesMax;
}
}  // namespace

bool Battle_SetMenuChoiceMercyOverrideName(double line, const std::string& text) {
    battle* b = the_battle();
    if (!b || !mercy_line_ok(line)) return false;
    b->_menu_choice_mercy_override_name[static_cast<size_t>(line)] = text;
    return true;
}
std::string Battle_GetMenuChoiceMercyOverrideName(double line) {
    battle* b = the_battle();
    if (!b || !mercy_line_ok(line)) return "";
    return b->_menu_choice_mercy_override_name[static_cast<size_t>(line)];
}

bool Battle_SetMenuMercyFleeEnabled(bool on) {
    return set_flag(&battle::_menu_mercy_flee_enabled, on);
}
bool Battle_IsMenuMercyFleeEnabled() {
    return is_set(&battle::_menu_mercy_flee_enabled);
}
bool Battle_SetFleeable(bool on) {
    return set_flag(&battle::_menu_fleeable, on);
}
bool Battle_IsFleeable() {
    return is_set(&battle::_menu_fleeable);
}

// ---------------------------------------------------------------- FIGHT sub-menus

namespace {

bool menu_is_one_of(std::initializer_list<int> menus) {
    const double menu = Battle_GetMenu();
    return std::find(menus.begin(), menus.end(), menu) != menus.end();
}

// A time of −1 holds its menu until its end script runs.
bool set_fight_time(double battle::*field, double time, std::initializer_list<int> menus) {
    battle* b = the_battle();
    if (!b || !(time >= -1) || !menu_is_one_of(menus)) return false;
    b->*field = time;
    return true;
}

}  // namespace

bool Battle_SetMenuFightDamage(double damage) {
    battle* b = the_battle();
    if (!b || !(damage >= BATTLE_DAMAGE_MISS)) return false;
    b->_menu_fight_damage = damage;
    return true;
}
double Battle_GetMenuFightDamage() {
    return value_of(&battle::_menu_fight_damage);
}
bool Battle_SetMenuFightAnimTime(double time) {
    return set_fight_time(&battle::_menu_fight_anim_time, time,
                          {BATTLE_MENU_FIGHT_AIM, BATTLE_MENU_FIGHT_ANIM});
}
double Battle_GetMenuFightAnimTime() {
    return value_of(&battle::_menu_fight_anim_time);
}
bool Battle_SetMenuFightDamageTime(double time) {
    return set_fight_time(
        &battle::_menu_fight_damage_time, time,
        {BATTLE_MENU_FIGHT_AIM, BATTLE_MENU_FIGHT_ANIM, BATTLE_MENU_FIGHT_DAMAGE});
}
double Battle_GetMenuFightDamageTime() {
    return value_of(&battle::_menu_fight_damage_time);
}

bool Battle_EndMenuFightAim() {
    if (Battle_GetMenu() != BATTLE_MENU_FIGHT_AIM) return false;
    return Battle_SetMenu(BATTLE_MENU_FIGHT_ANIM);
}
bool Battle_EndMenuFightAnim() {
    battle* b = the_battle();
    if (!b || b->_menu != BATTLE_MENU_FIGHT_ANIM) return false;
    b->_menu_fight_anim_time = 0;
    return Battle_SetMenu(BATTLE_MENU_FIGHT_DAMAGE);
}
bool Battle_EndMenuFightDamage() {
    if (Battle_GetMenu() != BATTLE_MENU_FIGHT_DAMAGE) return false;
    return Battle_EndMenu();
}

// ---------------------------------------------------------------- rows and slots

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

// ---------------------------------------------------------------- block A

namespace {

bool pressed(int input) {
    return Input_IsPressed(input);
}

// The switch sound belongs to a move that happens.
void move_choice(bool (*setter)(double, bool), double to) {
    battle_util::play_sound("snd_menu_switch");
    setter(to, true);
}

int confirm_sound() {
    return battle_util::play_sound("snd_menu_confirm");
}

// Row r of column c of a list in the box: 32 px a row, 256 px a column.
void place_soul_on_row(double column, double row) {
    battle_board* board = Battle_GetBoard();
    const double bx = (board ? board->x - board->left : BOARD_X - BOARD_LEFT) - 5;
    const double by = (board ? board->y - board->up : BOARD_Y - BOARD_UP) - 5;
    battle_util::move_souls(bx + 40 + 256 * column, by + 36 + 32 * row);
}

void step_buttons(const battle& b) {
    const double button = b._menu_choice_button;
    if (pressed(INPUT_LEFT))
        move_choice(Battle_SetMenuChoiceButton, button - 1 < 0 ? BATTLE_COMMAND_MERCY : button - 1);
    else if (pressed(INPUT_RIGHT))
        move_choice(Battle_SetMenuChoiceButton,
                    button + 1 > BATTLE_COMMAND_MERCY ? BATTLE_COMMAND_FIGHT : button + 1);
    if (!pressed(INPUT_CONFIRM)) return;
    const int voice = confirm_sound();
    switch (static_cast<int>(b._menu_choice_button)) {
        case BATTLE_COMMAND_FIGHT:
            Battle_SetMenu(BATTLE_MENU_FIGHT_ENEMY);
            break;
        case BATTLE_COMMAND_ACT:
            Battle_SetMenu(BATTLE_MENU_ACT_ENEMY);
            break;
        case BATTLE_COMMAND_ITEM:
            if (Item_GetNumber() > 0)
                Battle_SetMenu(BATTLE_MENU_ITEM);
            else
                engine::audio::stop_sound(voice);
            break;
        case BATTLE_COMMAND_MERCY:
            Battle_SetMenu(BATTLE_MENU_MERCY);
            break;
        default:
            break;
    }
}

// Cancel and confirm in one frame go back to the buttons and then on all the same.
void step_enemy_list(const battle& b, int next_menu) {
    const double choice = b._menu_choice_enemy;
    if (pressed(INPUT_UP)) {
        if (choice - 1 >= 0) move_choice(Battle_SetMenuChoiceEnemy, choice - 1);
    } else if (pressed(INPUT_DOWN)) {
        if (choice + 1 < Battle_GetEnemyNumber())
            move_choice(Battle_SetMenuChoiceEnemy, choice + 1);
    }
    place_soul_on_row(0, b._menu_choice_enemy);
    if (pressed(INPUT_CANCEL)) Battle_SetMenu(BATTLE_MENU_BUTTON);
    if (pressed(INPUT_CONFIRM)) {
        confirm_sound();
        Battle_SetMenu(next_menu);
    }
}

// Up and down move by a row of two; left and right within the row.
void step_actions(const battle& b) {
    const double number =
        Battle_GetEnemyActionNumber(Battle_ConvertMenuChoiceEnemyToEnemySlot(b._menu_choice_enemy));
    double action = b._menu_choice_action;
    if (pressed(INPUT_UP)) {
        if (action - 2 >= 0) move_choice(Battle_SetMenuChoiceAction, action - 2);
    } else if (pressed(INPUT_DOWN)) {
        if (action + 2 < number) move_choice(Battle_SetMenuChoiceAction, action + 2);
    }
    action = b._menu_choice_action;
    const bool odd = std::fmod(action, 2) == 1;
    if (pressed(INPUT_LEFT)) {
        if (odd) move_choice(Battle_SetMenuChoiceAction, action - 1);
    } else if (pressed(INPUT_RIGHT)) {
        if (!odd && action + 1 < number) move_choice(Battle_SetMenuChoiceAction, action + 1);
    }
    action = b._menu_choice_action;
    place_soul_on_row(std::fmod(action, 2), std::floor(action / 2));
    if (pressed(INPUT_CANCEL)) {
        Battle_SetMenu(BATTLE_MENU_ACT_ENEMY);
    } else if (pressed(INPUT_CONFIRM)) {
        confirm_sound();
        Battle_EndMenu();
    }
}

void step_items(const battle& b) {
    const double choice = b._menu_choice_item;
    if (pressed(INPUT_UP)) {
        if (choice - 1 >= 0) move_choice(Battle_SetMenuChoiceItem, choice - 1);
    } else if (pressed(INPUT_DOWN)) {
        if (choice + 1 < Item_GetNumber()) move_choice(Battle_SetMenuChoiceItem, choice + 1);
    } else if (pressed(INPUT_CANCEL)) {
        Battle_SetMenu(BATTLE_MENU_BUTTON);
    } else if (pressed(INPUT_CONFIRM)) {
        confirm_sound();
        Battle_EndMenu();
    }
    place_soul_on_row(0, b._menu_choice_item - b._menu_choice_item_first);
}

// Without custom lines the second line is Flee, there only while the encounter offers it.
void step_mercy(const battle& b) {
    const double choice = b._menu_choice_mercy;
    if (pressed(INPUT_UP)) {
        if (choice - 1 >= 0) move_choice(Battle_SetMenuChoiceMercy, choice - 1);
    } else if (pressed(INPUT_DOWN)) {
        const bool fits = b._menu_choice_mercy_override == 1
                              ? choice + 1 < b._menu_choice_mercy_override_number
                              : choice + 1 <= b._menu_mercy_flee_enabled;
        if (fits) move_choice(Battle_SetMenuChoiceMercy, choice + 1);
    }
    place_soul_on_row(0, b._menu_choice_mercy);
    if (pressed(INPUT_CANCEL)) {
        Battle_SetMenu(BATTLE_MENU_BUTTON);
    } else if (pressed(INPUT_CONFIRM)) {
        confirm_sound();
        Battle_EndMenu();
    }
}

// The timer counts down to 0, and the step after that ends the sub-menu.
void count_down(double& time, bool (*end)()) {
    if (time > 0)
        time -= 1;
    else if (time == 0)
        end();
}

}  // namespace

void battle::step_menu() {
    if (_state != BATTLE_STATE_MENU || !whole(_menu)) return;
    switch (static_cast<int>(_menu)) {
        case BATTLE_MENU_BUTTON:
            step_buttons(*this);
            break;
        case BATTLE_MENU_FIGHT_ENEMY:
            step_enemy_list(*this, BATTLE_MENU_FIGHT_AIM);
            break;
        case BATTLE_MENU_FIGHT_ANIM:
            count_down(_menu_fight_anim_time, Battle_EndMenuFightAnim);
            break;
        case BATTLE_MENU_FIGHT_DAMAGE:
            count_down(_menu_fight_damage_time, Battle_EndMenuFightDamage);
            break;
        case BATTLE_MENU_ACT_ENEMY:
            step_enemy_list(*this, BATTLE_MENU_ACT_ACTION);
            break;
        case BATTLE_MENU_ACT_ACTION:
            step_actions(*this);
            break;
        case BATTLE_MENU_ITEM:
            step_items(*this);
            break;
        case BATTLE_MENU_MERCY:
            step_mercy(*this);
            break;
        default:  // the aim object reads the input of the aim menu
            break;
    }
}

// ---------------------------------------------------------------- by name

namespace {
bool on(const engine::ScriptArgs& a, size_t i, double fallback = 1) {
    return a.number(i, fallback) > 0.5;
}
}  // namespace

WYRD_SCRIPT(Battle_GetMenu) {
    return Battle_GetMenu();
}
WYRD_SCRIPT(Battle_SetMenu) {
    return Battle_SetMenu(a.number(0, BATTLE_MENU_NONE), on(a, 1));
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
WYRD_SCRIPT(Battle_GetMenuItemUsedLast) {
    return Battle_GetMenuItemUsedLast();
}
WYRD_SCRIPT(Battle_GetMenuChoiceButton) {
    return Battle_GetMenuChoiceButton();
}
WYRD_SCRIPT(Battle_SetMenuChoiceButton) {
    return Battle_SetMenuChoiceButton(a.number(0, -1), on(a, 1));
}
WYRD_SCRIPT(Battle_GetMenuChoiceEnemy) {
    return Battle_GetMenuChoiceEnemy();
}
WYRD_SCRIPT(Battle_SetMenuChoiceEnemy) {
    return Battle_SetMenuChoiceEnemy(a.number(0, -1), on(a, 1));
}
WYRD_SCRIPT(Battle_GetMenuChoiceAction) {
    return Battle_GetMenuChoiceAction();
}
WYRD_SCRIPT(Battle_SetMenuChoiceAction) {
    return Battle_SetMenuChoiceAction(a.number(0, -1), on(a, 1));
}
WYRD_SCRIPT(Battle_GetMenuChoiceItem) {
    return Battle_GetMenuChoiceItem();
}
WYRD_SCRIPT(Battle_SetMenuChoiceItem) {
    return Battle_SetMenuChoiceItem(a.number(0, -1), on(a, 1));
}
WYRD_SCRIPT(Battle_GetMenuChoiceMercy) {
    return Battle_GetMenuChoiceMercy();
}
WYRD_SCRIPT(Battle_SetMenuChoiceMercy) {
    return Battle_SetMenuChoiceMercy(a.number(0, -1), on(a, 1));
}
WYRD_SCRIPT(Battle_SetMenuChoiceMercyOverride) {
    return Battle_SetMenuChoiceMercyOverride(on(a, 0, 0));
}
WYRD_SCRIPT(Battle_IsMenuChoiceMercyOverride) {
    return Battle_IsMenuChoiceMercyOverride();
}
WYRD_SCRIPT(Battle_SetMenuChoiceMercyOverrideNumber) {
    return Battle_SetMenuChoiceMercyOverrideNumber(a.number(0, -1));
}
WYRD_SCRIPT(Battle_GetMenuChoiceMercyOverrideNumber) {
    return Battle_GetMenuChoiceMercyOverrideNumber();
}
WYRD_SCRIPT(Battle_SetMenuChoiceMercyOverrideName) {
    return Battle_SetMenuChoiceMercyOverrideName(a.number(0, -1), a.text(1));
}
WYRD_SCRIPT(Battle_GetMenuChoiceMercyOverrideName) {
    return Battle_GetMenuChoiceMercyOverrideName(a.number(0, -1));
}
WYRD_SCRIPT(Battle_SetMenuMercyFleeEnabled) {
    return Battle_SetMenuMercyFleeEnabled(on(a, 0, 0));
}
WYRD_SCRIPT(Battle_IsMenuMercyFleeEnabled) {
    return Battle_IsMenuMercyFleeEnabled();
}
WYRD_SCRIPT(Battle_SetFleeable) {
    return Battle_SetFleeable(on(a, 0, 0));
}
WYRD_SCRIPT(Battle_IsFleeable) {
    return Battle_IsFleeable();
}
WYRD_SCRIPT(Battle_SetMenuFightDamage) {
    return Battle_SetMenuFightDamage(a.number(0, -2));
}
WYRD_SCRIPT(Battle_GetMenuFightDamage) {
    return Battle_GetMenuFightDamage();
}
WYRD_SCRIPT(Battle_SetMenuFightAnimTime) {
    return Battle_SetMenuFightAnimTime(a.number(0, -2));
}
WYRD_SCRIPT(Battle_GetMenuFightAnimTime) {
    return Battle_GetMenuFightAnimTime();
}
WYRD_SCRIPT(Battle_SetMenuFightDamageTime) {
    return Battle_SetMenuFightDamageTime(a.number(0, -2));
}
WYRD_SCRIPT(Battle_GetMenuFightDamageTime) {
    return Battle_GetMenuFightDamageTime();
}
WYRD_SCRIPT(Battle_EndMenuFightAim) {
    return Battle_EndMenuFightAim();
}
WYRD_SCRIPT(Battle_EndMenuFightAnim) {
    return Battle_EndMenuFightAnim();
}
WYRD_SCRIPT(Battle_EndMenuFightDamage) {
    return Battle_EndMenuFightDamage();
}
WYRD_SCRIPT(Battle_ConvertEnemySlotToMenuChoiceEnemy) {
    return Battle_ConvertEnemySlotToMenuChoiceEnemy(a.number(0, -1));
}
WYRD_SCRIPT(Battle_ConvertMenuChoiceEnemyToEnemySlot) {
    return Battle_ConvertMenuChoiceEnemyToEnemySlot(a.number(0, -1));
}
