/*
 * Shows the battle's command buttons, lights the chosen one and puts the soul on its icon. Each
 * kind of button runs the shared on_create first and then takes its command and sprite through
 * become, an order that matters because the shared part resets the slot. From then on, on_step
 * compares that slot with the menu's choice.
 */
#include "battle/battle_button.h"

#include "battle/battle.h"
#include "battle/battle_util.h"
#include "core/item.h"
#include "core/lang.h"

WYRD_REGISTER_OBJECT(battle_button, 180);
WYRD_REGISTER_OBJECT(battle_button_fight, 1220);
WYRD_REGISTER_OBJECT(battle_button_act, 1221);
WYRD_REGISTER_OBJECT(battle_button_item, 1222);
WYRD_REGISTER_OBJECT(battle_button_mercy, 1223);

namespace {

constexpr double kSoulOffsetX = 16, kSoulOffsetY = 22;  // the icon's middle
// Passed to Lang_GetSprite as the fallback for the sprite key.
constexpr double kDefaultSprite = 0;

// The aim sub-menus light no button.
bool picking_a_command() {
    const double menu = Battle_GetMenu();
    return Battle_GetState() == BATTLE_STATE_MENU && menu != BATTLE_MENU_FIGHT_AIM &&
           menu != BATTLE_MENU_FIGHT_ANIM && menu != BATTLE_MENU_FIGHT_DAMAGE;
}

}  // namespace

void battle_button::on_create() {
    depth = DEPTH_BATTLE_UI;
    // Stands for no command until become gives the button its own.
    _button_slot = -1;
    // The animation is stopped because the image index is used as a switch: 0 for plain, 1 for
    // lit.
    image_speed = 0;
    image_index = 0;
}

void battle_button::become(double slot, const char* sprite_key) {
    _button_slot = slot;
    sprite_index = static_cast<int>(Lang_GetSprite(sprite_key, kDefaultSprite));
}

void battle_button::on_step() {
    const bool chosen = picking_a_command() && _button_slot == Battle_GetMenuChoiceButton();
    image_index = chosen ? 1 : 0;
    // A button can stay lit in a sub-menu, but it moves the soul only while the buttons themselves
    // are being chosen. Otherwise it would pull the soul back on every step.
    if (chosen && Battle_GetMenu() == BATTLE_MENU_BUTTON)
        battle_util::move_souls(x + kSoulOffsetX, y + kSoulOffsetY);
}

void battle_button_fight::on_create() {
    battle_button::on_create();
    become(BATTLE_COMMAND_FIGHT, "battle.button.fight");
}

void battle_button_act::on_create() {
    battle_button::on_create();
    become(BATTLE_COMMAND_ACT, "battle.button.act");
}

void battle_button_item::on_create() {
    battle_button::on_create();
    pick_sprite();
}

void battle_button_item::on_step() {
    battle_button::on_step();
    // Picked again each step, so the button changes to its empty look once the last item is gone,
    // and back if one is gained.
    pick_sprite();
}

void battle_button_item::pick_sprite() {
    become(BATTLE_COMMAND_ITEM,
           Item_GetNumber() > 0 ? "battle.button.item" : "battle.button.item.empty");
}

void battle_button_mercy::on_create() {
    battle_button::on_create();
    become(BATTLE_COMMAND_MERCY, "battle.button.mercy");
}
