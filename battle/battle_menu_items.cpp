// The ITEM menu: a three-line window onto the inventory that scrolls with the choice, the
// scrollbar beside it, and the item last used from it.
#include "battle/battle.h"
#include "battle/battle_enemy.h"
#include "battle/battle_menu_item_scrollbar.h"
#include "battle/battle_menu_parts.h"
#include "core/item.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/escape.h"

using namespace battle_menu;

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

double Battle_GetMenuItemUsedLast() {
    battle* b = the_battle();
    return b ? b->_menu_item_used_last : -1;
}

namespace battle_menu {

void open_items() {
    Battle_SetMenuChoiceItem(0, false);
    engine::rt().create<battle_menu_item_scrollbar>(0, 0);
}

// Up or down held back cancel and confirm for the frame, even at the end of the list.
void step_items(const battle& b) {
    const ListCursor items = box_list();
    if (items.pressed())
        items.move(b._menu_choice_item, Item_GetNumber(), stored_by(Battle_SetMenuChoiceItem));
    else if (ListCursor::cancelled())
        Battle_SetMenu(BATTLE_MENU_BUTTON);
    else if (items.confirmed())
        Battle_EndMenu();
    place_soul(items, b._menu_choice_item - b._menu_choice_item_first);
}

}  // namespace battle_menu

WYRD_EXPORT(Battle_GetMenuChoiceItem);
WYRD_EXPORT(Battle_SetMenuChoiceItem, -1, 1);
WYRD_EXPORT(Battle_GetMenuItemUsedLast);
