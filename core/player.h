#pragma once
// The player's data, kept in the static flags: name, LV, HP, stats with their
// equipment bonuses, EXP, gold; levelling up; hurt and heal with karma; saving
// and loading a save slot.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/runtime/value.h"

// Names typed in the game have at most six letters; a longer one came from an edited save
// file. Screens show no more than its first 32 characters, a frame's cost that stays small,
// while the flag keeps it whole, so saving again writes it back unchanged.
constexpr std::size_t PLAYER_NAME_SHOWN = 32;

std::string Player_GetName();
// The name as screens show it: at most PLAYER_NAME_SHOWN characters, read without copying
// the whole stored name, so a long one costs a frame nothing more.
std::string Player_GetShownName();
// The first PLAYER_NAME_SHOWN characters (code points) of a name.
std::string Player_ShortenName(std::string_view name);
bool Player_SetName(const engine::Value& name);
double Player_GetLv();
bool Player_SetLv(double lv);
double Player_GetHpMax();
bool Player_SetHpMax(double hp);
double Player_GetHp();
bool Player_SetHp(double hp);
double Player_GetAtk();
bool Player_SetAtk(double atk);
double Player_GetAtkItem();
bool Player_SetAtkItem(double atk);
double Player_GetDef();
bool Player_SetDef(double def);
double Player_GetDefItem();
bool Player_SetDefItem(double def);
double Player_GetSpd();
bool Player_SetSpd(double spd);
double Player_GetSpdItem();
bool Player_SetSpdItem(double spd);
double Player_GetInv();
bool Player_SetInv(double inv);
double Player_GetInvItem();
bool Player_SetInvItem(double inv);
double Player_GetExp();
bool Player_SetExp(double exp);
double Player_GetGold();
bool Player_SetGold(double gold);
double Player_GetPlot();
bool Player_SetPlot(double plot);
double Player_GetKills();
bool Player_SetKills(double kills);

double Player_GetAtkTotal();
double Player_GetDefTotal();
double Player_GetSpdTotal();
// How many tenth-of-a-pixel steps a soul takes in a frame at a speed. The SPD comes from the
// save file: a NaN or negative speed takes none, and none goes past a screen's width a frame,
// so a hostile one cannot stall the game.
long Player_GetSpeedSubSteps(double speed);
double Player_GetInvTotal();
bool Player_IsInBattle();
bool Player_Hurt(double damage);
bool Player_Heal(double heal);
double Player_CalculateDamage(double damage);
double Player_GetLvHpMax(double lv);
double Player_GetLvAtk(double lv);
double Player_GetLvDef(double lv);
double Player_GetLvExp(double lv);
bool Player_LvUp(double lv);
bool Player_UpdateLv();
double Player_GetTextTyperChoice();
std::string Player_GetRoomName(double room);
bool Player_Save(double slot);
bool Player_Load(double slot);
