// The battle-only bonuses the player's totals add while a battle runs, and the
// rewards the victory and a flight hand out.
#include "battle/battle.h"
#include "core/player.h"
#include "engine/runtime/scripts.h"

namespace {

// Taking a pointer to the member lets one battle check serve every setter. Outside a battle
// nothing is written and the answer is false.
bool set_in_battle(double battle::*field, double n) {
    battle* b = the_battle();
    if (!b) return false;
    b->*field = n;
    return true;
}

// With no battle the answer is 0, which leaves any total it is added to unchanged.
double get_in_battle(double battle::*field) {
    battle* b = the_battle();
    return b ? b->*field : 0;
}

// Rewards of 30 and then 20 leave 50, and a negative amount lowers the total, with no floor at 0.
// Outside a battle the sum is worked out from 0 and then dropped by set_in_battle.
bool add_in_battle(double battle::*field, double n) {
    return set_in_battle(field, get_in_battle(field) + n);
}

}  // namespace

// A second call replaces the first bonus: 5 and then 3 leaves 3, not 8.
bool Battle_SetPlayerTempAtk(double n) {
    return set_in_battle(&battle::_player_temp_atk, n);
}
bool Battle_SetPlayerTempDef(double n) {
    return set_in_battle(&battle::_player_temp_def, n);
}
bool Battle_SetPlayerTempSpd(double n) {
    return set_in_battle(&battle::_player_temp_spd, n);
}
bool Battle_SetPlayerTempInv(double n) {
    return set_in_battle(&battle::_player_temp_inv, n);
}
double Battle_GetPlayerTempAtk() {
    return get_in_battle(&battle::_player_temp_atk);
}
double Battle_GetPlayerTempDef() {
    return get_in_battle(&battle::_player_temp_def);
}
double Battle_GetPlayerTempSpd() {
    return get_in_battle(&battle::_player_temp_spd);
}
double Battle_GetPlayerTempInv() {
    return get_in_battle(&battle::_player_temp_inv);
}
bool Battle_RewardExp(double n) {
    return add_in_battle(&battle::_reward_exp, n);
}
bool Battle_RewardGold(double n) {
    return add_in_battle(&battle::_reward_gold, n);
}
double Battle_GetRewardExp() {
    return get_in_battle(&battle::_reward_exp);
}
double Battle_GetRewardGold() {
    return get_in_battle(&battle::_reward_gold);
}

// The player's totals add the bonuses while a battle runs.
WYRD_INSTALL(player_battle_bonuses) {
    // The player code asks through these two hooks, so it gets its answers from the battle without
    // naming the battle class.
    Player_BattleRunning.install([] { return the_battle() != nullptr; });
    Player_BattleBonus.install([](PlayerBonus bonus) {
        // The bonus value is the index here, so the order must match PlayerBonus: value 2 reads
        // `_player_temp_spd`. Nothing checks the range, so a new kind of bonus needs its entry
        // here too.
        constexpr double battle::*kBonuses[] = {
            &battle::_player_temp_atk, &battle::_player_temp_def, &battle::_player_temp_spd,
            &battle::_player_temp_inv};
        return get_in_battle(kBonuses[static_cast<int>(bonus)]);
    });
}

// ---- by name ----
WYRD_EXPORT(Battle_SetPlayerTempAtk);
WYRD_EXPORT(Battle_SetPlayerTempDef);
WYRD_EXPORT(Battle_SetPlayerTempSpd);
WYRD_EXPORT(Battle_SetPlayerTempInv);
WYRD_EXPORT(Battle_GetPlayerTempAtk);
WYRD_EXPORT(Battle_GetPlayerTempDef);
WYRD_EXPORT(Battle_GetPlayerTempSpd);
WYRD_EXPORT(Battle_GetPlayerTempInv);
WYRD_EXPORT(Battle_RewardExp);
WYRD_EXPORT(Battle_RewardGold);
WYRD_EXPORT(Battle_GetRewardExp);
WYRD_EXPORT(Battle_GetRewardGold);
