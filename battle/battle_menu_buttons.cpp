// The button menu: left and right go round the four commands, confirm opens the chosen
// command's menu (ITEM only while the inventory holds an item). The buttons themselves place
// the heart on the chosen one (battle_button).
#include "battle/battle.h"
#include "battle/battle_menu_parts.h"
#include "core/item.h"
#include "engine/audio/audio.h"
#include "engine/runtime/scripts.h"

using namespace battle_menu;

namespace {
constexpr int kCommands = BATTLE_COMMAND_MERCY + 1;
}

double Battle_GetMenuChoiceButton() {
    return value_of(&battle::_menu_choice_button);
}
bool Battle_SetMenuChoiceButton(double choice, bool call) {
    return set_choice(&battle::_menu_choice_button, choice, BATTLE_COMMAND_MERCY, call);
}

namespace battle_menu {

// A direction and confirm in one frame confirm the newly chosen button.
void step_buttons(const battle& b) {
    const ListCursor buttons{.keys = ListCursor::LeftRight, .columns = kCommands, .wrap = true};
    buttons.move(b._menu_choice_button, kCommands, stored_by(Battle_SetMenuChoiceButton));
    int voice = -1;
    if (!buttons.confirmed(&voice)) return;
    switch (static_cast<int>(b._menu_choice_button)) {
        case BATTLE_COMMAND_FIGHT: Battle_SetMenu(BATTLE_MENU_FIGHT_ENEMY); break;
        case BATTLE_COMMAND_ACT: Battle_SetMenu(BATTLE_MENU_ACT_ENEMY); break;
        case BATTLE_COMMAND_ITEM:
            if (Item_GetNumber() > 0)
                Battle_SetMenu(BATTLE_MENU_ITEM);
            else
                engine::audio::stop_sound(voice);
            break;
        case BATTLE_COMMAND_MERCY: Battle_SetMenu(BATTLE_MENU_MERCY); break;
        default: break;
    }
}

}  // namespace battle_menu

WYRD_EXPORT(Battle_GetMenuChoiceButton);
WYRD_EXPORT(Battle_SetMenuChoiceButton, -1, 1);
