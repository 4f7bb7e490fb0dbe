#pragma once
// The flag store: every value that outlives one object, grouped by flag type,
// each saved type written to a file of its own as one line.

#include <climits>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/runtime/value.h"

using engine::Value;

constexpr int FLAG_TYPE_STATIC = 0;
constexpr int FLAG_TYPE_DYNAMIC = 1;
constexpr int FLAG_TYPE_TEMP = 2;
constexpr int FLAG_TYPE_INFO = 3;
constexpr int FLAG_TYPE_SETTINGS = 4;
constexpr int FLAG_TYPE_DEMO = 5;

constexpr int FLAG_STATIC_NAME = 0;
constexpr int FLAG_STATIC_LV = 1;
constexpr int FLAG_STATIC_HP_MAX = 2;
constexpr int FLAG_STATIC_HP = 3;
constexpr int FLAG_STATIC_ATK = 4;
constexpr int FLAG_STATIC_ATK_ITEM = 5;
constexpr int FLAG_STATIC_DEF = 6;
constexpr int FLAG_STATIC_DEF_ITEM = 7;
constexpr int FLAG_STATIC_SPD = 8;
constexpr int FLAG_STATIC_SPD_ITEM = 9;
constexpr int FLAG_STATIC_INV = 10;
constexpr int FLAG_STATIC_INV_ITEM = 11;
constexpr int FLAG_STATIC_EXP = 12;
constexpr int FLAG_STATIC_GOLD = 13;
constexpr int FLAG_STATIC_ITEM = 14;  // + slot 0..7
constexpr int FLAG_STATIC_WEAPON = 22;
constexpr int FLAG_STATIC_ARMOR = 23;
constexpr int FLAG_STATIC_PHONE = 24;  // + slot 0..7
constexpr int FLAG_STATIC_MENU_FIGHT = 32;
constexpr int FLAG_STATIC_PLOT = 33;
constexpr int FLAG_STATIC_KILLS = 35;
constexpr int FLAG_STATIC_ROOM = 36;
constexpr int FLAG_STATIC_TIME = 37;
constexpr int FLAG_STATIC_BOX = 38;  // + 10 × box + slot

constexpr int FLAG_DYNAMIC_COIN = 0;
constexpr int FLAG_DYNAMIC_SHOP_BOUGHT = 1;
constexpr int FLAG_DYNAMIC_DEATHS = 2;
constexpr int FLAG_DYNAMIC_FAVOR = 3;
constexpr int FLAG_DYNAMIC_SHOP_EQUIPPED = 4;
constexpr int FLAG_DYNAMIC_MEET_STAGE = 5;
constexpr int FLAG_DYNAMIC_OPENING_SEEN = 6;

// The shop's upgrades: bit n of FLAG_DYNAMIC_SHOP_BOUGHT and FLAG_DYNAMIC_SHOP_EQUIPPED.
constexpr int SHOP_ITEM_FURSUIT = 0;
constexpr int SHOP_ITEM_INDULGENTIA = 1;
constexpr int SHOP_ITEM_RAGE_OF_DUST = 2;
constexpr int SHOP_ITEM_TAIL = 3;
constexpr int SHOP_ITEM_ADRENALINE = 4;
constexpr int SHOP_ITEM_MUSIC_SELECTOR = 5;
// Every mask the shop can write: the bits of its six upgrades.
constexpr int SHOP_ITEM_ALL = (1 << 6) - 1;

constexpr int FLAG_TEMP_SAVE_SLOT = 1;
constexpr int FLAG_TEMP_ENCOUNTER = 2;
constexpr int FLAG_TEMP_RETURN_ROOM = 3;
constexpr int FLAG_TEMP_DEATH_X = 4;
constexpr int FLAG_TEMP_DEATH_Y = 5;
constexpr int FLAG_TEMP_WARP_LANDMARK = 6;
constexpr int FLAG_TEMP_WARP_DIR = 7;
constexpr int FLAG_TEMP_TYPER_CHOICE = 8;
constexpr int FLAG_TEMP_FRAME_SKIP = 9;
constexpr int FLAG_TEMP_DEATH_TURN = 10;

constexpr int FLAG_INFO_NAME = 0;
constexpr int FLAG_INFO_LV = 1;
constexpr int FLAG_INFO_TIME = 2;
constexpr int FLAG_INFO_ROOM = 3;

constexpr int FLAG_DEMO_DATA = 0;

// The save folder, relative to the working directory.
constexpr const char* FLAG_SAVE_FOLDER = "./GLOAMVEIL_WYRDFOLD_V2./flag/";

bool Flag_Init();
bool Flag_Custom();
bool Flag_Dynamic_Custom();
bool Flag_Uninit();
bool Flag_Set(double type, double slot, const Value& value);
Value Flag_Get(double type, double slot, const Value& fallback = 0);
// The stored value itself, for a long text that a copy would cost; null when unset.
const Value* Flag_Find(double type, double slot);
// A stored number as a whole number from lo to hi, where a plain cast could be undefined.
// Unset reads as nothing; so does anything else a save file may hold (a text, a fraction,
// NaN, an infinity, a number past the range), with one console line for each such value.
std::optional<int> Flag_GetWhole(double type, double slot, int lo = INT_MIN, int hi = INT_MAX);
// The bought or equipped upgrades (FLAG_DYNAMIC_SHOP_BOUGHT or _EQUIPPED) as a bit mask;
// a mask the shop could never have written reads as none.
int Flag_GetShopMask(int slot);
bool Flag_Clear(double type);
std::string Flag_GetRaw(double type);
bool Flag_SetRaw(double type, const std::string& text);
bool Flag_Save(double type, const std::string& path = "");
bool Flag_Load(double type, const std::string& path = "");
// Saves types whose files share the save slot's folder as one: after a crash at any moment
// the files are all as they were or all as they are now. False, with the old files whole,
// when anything fails.
bool Flag_SaveTogether(std::initializer_list<int> types);
std::string Flag_GetSavePath(double type);
double Flag_GetSaveSlot();
bool Flag_SetSaveSlot(double slot);
