// The FIGHT sub-menus after the target: the aim (an object of the FIGHT family reads the
// input), the slash and the damage display, each held for its timer, and the damage dealt.
#include <algorithm>
#include <initializer_list>

#include "battle/battle.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_parts.h"
#include "battle/battle_util.h"
#include "core/flag.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

using namespace battle_menu;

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

namespace battle_menu {

// An aim object only of the FIGHT family: anything else leaves the menu waiting, soul hidden.
void open_aim(battle& b) {
    b._menu_fight_anim_time = 0;
    b._menu_fight_damage_time = 0;
    const double fight = Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, -1).number();
    if (fight < engine::kFirstInstanceId &&
        battle_util::is_of_family(fight, battle_menu_fight::type_number()))
        engine::rt().create(static_cast<int>(fight), 0, 0);
}

void count_down(double& time, bool (*end)()) {
    if (time > 0)
        time -= 1;
    else if (time == 0)
        end();
}

}  // namespace battle_menu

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

WYRD_EXPORT(Battle_SetMenuFightDamage, -2);
WYRD_EXPORT(Battle_GetMenuFightDamage);
WYRD_EXPORT(Battle_SetMenuFightAnimTime, -2);
WYRD_EXPORT(Battle_GetMenuFightAnimTime);
WYRD_EXPORT(Battle_SetMenuFightDamageTime, -2);
WYRD_EXPORT(Battle_GetMenuFightDamageTime);
WYRD_EXPORT(Battle_EndMenuFightAim);
WYRD_EXPORT(Battle_EndMenuFightAnim);
WYRD_EXPORT(Battle_EndMenuFightDamage);
