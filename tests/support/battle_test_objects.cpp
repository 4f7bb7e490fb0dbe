/*
 * Plays a battle for tests from one shared setup and logs what happens. The enemy and the turn log
 * an event's number before acting on it, so the log keeps the order of arrival. At init the enemy
 * copies the setup into its slot; at turn preparation it makes the turn, which sets box and time
 * and later sends the bullets. The setup is read afresh at every event, so a change made during a
 * battle affects the events still to come.
 */
#include "tests/support/battle_test_objects.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_soul.h"
#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(test_enemy, 9500);
WYRD_REGISTER_OBJECT(test_turn, 9501);
WYRD_REGISTER_OBJECT(test_bullet, 9502);
WYRD_REGISTER_OBJECT(test_heavy_bullet, 9503);

// Shared by the whole process: entries from an earlier battle stay until a caller clears them.
std::vector<std::string>& battle_test_log() {
    static std::vector<std::string> log;
    return log;
}

BattleTestSetup& battle_test_setup() {
    static BattleTestSetup setup;
    return setup;
}

namespace {

void introduce(const test_enemy& enemy, const BattleTestSetup& setup) {
    const double slot = enemy._enemy_slot;
    if (slot < static_cast<double>(setup.names.size()))
        Battle_SetEnemyName(slot, setup.names[static_cast<size_t>(slot)]);
    Battle_SetEnemyActionNumber(slot, static_cast<double>(setup.actions.size()));
    for (size_t i = 0; i < setup.actions.size(); ++i)
        Battle_SetEnemyActionName(slot, static_cast<double>(i), setup.actions[i]);
    Battle_SetEnemySpareable(slot, setup.spareable);
    Battle_SetEnemyDEF(slot, setup.def);
}

// Asks the battle, not the setup, whether the slot is spareable at the moment the menu closes.
bool spared(const test_enemy& enemy) {
    return Battle_GetMenuChoiceButton() == BATTLE_COMMAND_MERCY &&
           Battle_GetMenuChoiceMercy() == 0 && Battle_IsEnemySpareable(enemy._enemy_slot);
}

}  // namespace

void test_enemy::on_user(int event) {
    const BattleTestSetup& setup = battle_test_setup();
    battle_test_log().push_back("E" + std::to_string(event));
    if (event == BATTLE_ENEMY_EVENT_INIT) introduce(*this, setup);
    if (event == BATTLE_ENEMY_EVENT_MENU_END && spared(*this)) {
        // The slot is given up before the instance goes, and the return keeps a spared enemy from
        // queueing its reply.
        Battle_RemoveEnemy(_enemy_slot);
        engine::rt().destroy(this);
        return;
    }
    if (event == BATTLE_ENEMY_EVENT_BATTLE_START && setup.open_with_turn)
        Battle_SetState(BATTLE_STATE_TURN_PREPARATION);
    if (event == BATTLE_ENEMY_EVENT_MENU_END && !setup.reply.empty()) Dialog_Add(setup.reply);
    if (event == BATTLE_ENEMY_EVENT_TURN_PREPARATION_START)
        engine::rt().create(
            setup.turn_object >= 0 ? static_cast<int>(setup.turn_object) : test_turn::type_number(),
            0, 0);
}

// Remainders spread the bullets: with a box of 65 the first starts at (265, 265), and the one with
// i = 97 is back at x 265 but at y 280, since 97 % 41 is 15.
void test_turn::on_user(int event) {
    const BattleTestSetup& setup = battle_test_setup();
    battle_test_log().push_back("T" + std::to_string(event));
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, setup.time);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_UP, setup.box_up);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_DOWN, setup.box_down);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_LEFT, setup.box_left);
        Battle_SetTurnInfo(BATTLE_TURN_INFO_RIGHT, setup.box_right);
    }
    // The bullets start in the box's top-left corner and walk toward the soul at its centre.
    if (event == BATTLE_TURN_EVENT_TURN_START)
        for (int i = 0; i < setup.bullets; ++i)
            send_test_bullet(320 - setup.box_left + 10 + i % 97, 320 - setup.box_up + 10 + i % 41,
                             1);
    // The base handler runs last, so at preparation start it finds time and box already set.
    battle_turn::on_user(event);
}

void test_bullet::on_create() {
    battle_bullet::on_create();
    sprite_index = engine::sprite_number("spr_bone");
    image_speed = 0;
}

void test_heavy_bullet::on_user(int event) {
    // A soul collision skips the inherited handler, so the heavy hit replaces the ordinary one.
    if (event != BATTLE_BULLET_EVENT_SOUL_COLLISION) return test_bullet::on_user(event);
    if (battle_soul* soul = Battle_GetSoulInstance())
        engine::rt().user_event(*soul, BATTLE_SOUL_EVENT_HEAVY_HIT);
}

test_bullet* send_test_bullet(double x, double y, double speed) {
    auto* bullet = engine::rt().create<test_bullet>(x, y);
    if (battle_soul* soul = Battle_GetSoulInstance()) {
        // Room y grows downward while angles grow counterclockwise, hence -dy: from (265, 265) to
        // a soul at (320, 320) the angle is -45.
        double dx = soul->x - x, dy = soul->y - y;
        bullet->set_direction(std::atan2(-dy, dx) * 180 / 3.14159265358979323846);
    }
    bullet->set_speed(speed);
    return bullet;
}
