// Opening a battle menu and ending a command, the narration of the button menu, the helpers
// every menu file shares, and block A of the battle's step, which hands the frame to the open
// menu. The menus themselves live in battle_menu_<job>.cpp.

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_enemy.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_parts.h"
#include "battle/battle_util.h"
#include "core/item.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

namespace battle_menu {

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

bool enemy_present(int slot) {
    return Battle_GetEnemy(slot) != engine::kNoInstance;
}

// Row r of column c of a list in the box stands at B + (40 + 256c, 36 + 32r), B being the box's
// outer corner.
ListCursor box_list(ListCursor::Keys keys, int columns) {
    battle_board* board = Battle_GetBoard();
    const double bx = (board ? board->x - board->left : BOARD_X - BOARD_LEFT) - 5;
    const double by = (board ? board->y - board->up : BOARD_Y - BOARD_UP) - 5;
    return ListCursor{.keys = keys, .columns = columns, .x = bx + 40, .y = by + 36};
}

std::function<void(double)> stored_by(bool (*setter)(double, bool)) {
    return [setter](double to) { setter(to, true); };
}

void place_soul(const ListCursor& cursor, double entry) {
    const ListCursor::Point at = cursor.place(entry);
    battle_util::move_souls(at.x, at.y);
}

}  // namespace battle_menu

using namespace battle_menu;

double Battle_GetMenu() {
    battle* b = the_battle();
    return b ? b->_menu : BATTLE_MENU_NONE;
}

namespace {
void each_fight_object(int event) {
    engine::rt().user_event_all(battle_menu_fight::type_number(), event);
}
}  // namespace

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

void battle::step_menu() {
    if (_state != BATTLE_STATE_MENU || !whole(_menu)) return;
    switch (static_cast<int>(_menu)) {
        case BATTLE_MENU_BUTTON: step_buttons(*this); break;
        case BATTLE_MENU_FIGHT_ENEMY: step_enemy_list(*this, BATTLE_MENU_FIGHT_AIM); break;
        case BATTLE_MENU_FIGHT_ANIM:
            count_down(_menu_fight_anim_time, Battle_EndMenuFightAnim);
            break;
        case BATTLE_MENU_FIGHT_DAMAGE:
            count_down(_menu_fight_damage_time, Battle_EndMenuFightDamage);
            break;
        case BATTLE_MENU_ACT_ENEMY: step_enemy_list(*this, BATTLE_MENU_ACT_ACTION); break;
        case BATTLE_MENU_ACT_ACTION: step_actions(*this); break;
        case BATTLE_MENU_ITEM: step_items(*this); break;
        case BATTLE_MENU_MERCY: step_mercy(*this); break;
        default:  // the aim object reads the input of the aim menu
            break;
    }
}

// ---------------------------------------------------------------- by name

WYRD_EXPORT(Battle_GetMenu);
WYRD_EXPORT(Battle_SetMenu, BATTLE_MENU_NONE, 1);
WYRD_EXPORT(Battle_EndMenu);
WYRD_EXPORT(Battle_GetMenuDialog);
WYRD_EXPORT(Battle_SetMenuDialog);
