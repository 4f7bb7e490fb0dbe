/*
 * Keeps the game's values in memory as one map per flag type, each keyed by slot, and moves whole
 * types to and from files. Flag_Set makes a missing type on the way, while reads go through
 * Flag_Find, which creates nothing. Saving serialises a type with Flag_GetRaw and loading hands a
 * file's first line to Flag_SetRaw. The chosen save slot is itself a flag of the temp type, and
 * the slot folder and most file paths are built from it, so it must be set before a save or load.
 */
#include "core/flag.h"

#include <map>
#include <optional>
#include <utility>

#include "core/console.h"
#include "core/item.h"
#include "engine/data/files.h"
#include "engine/data/value_map.h"
#include "engine/runtime/scripts.h"

namespace {

using TypeMap = engine::ValueMap;
std::optional<std::map<int, TypeMap>>
    g_flag;  // the store; absent before Flag_Init and after Flag_Uninit

// Cuts off a fraction, so 1.7 and 1 name the same type.
int type_key(double type) {
    return static_cast<int>(type);
}

TypeMap* type_map(double type) {
    if (!g_flag) return nullptr;
    auto it = g_flag->find(type_key(type));
    return it == g_flag->end() ? nullptr : &it->second;
}

// Creates the store too when it is absent, so Flag_Set works before Flag_Init; Flag_Init then
// starts an empty store and drops what was set.
TypeMap& type_map_made(double type) {
    if (!g_flag) g_flag.emplace();
    return (*g_flag)[type_key(type)];
}

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string slot_folder() {
    return FLAG_SAVE_FOLDER + engine::format_number(Flag_GetSaveSlot());
}

// A save the game was killed in the middle of is put right before its folder is read or written.
void recover_slot_folder() {
    engine::recover_folder(slot_folder());
}

std::string file_name(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

// What a slot held when its value was last refused, so a value read every frame is named once.
std::map<std::pair<int, std::string>, std::string> g_refused;

void report_refused(double type, double slot, const Value& value, int lo, int hi) {
    std::string held = value.is_text() ? "a text" : engine::format_round_trip(value.number());
    // Keyed by type and slot. A different refused number is reported again, but any two texts
    // count as the same value.
    std::string& last = g_refused[{type_key(type), engine::format_round_trip(slot)}];
    if (last == held) return;
    last = held;
    Console_OutputLine("Flag type " + engine::format_number(type) + " slot " +
                       engine::format_number(slot) + " holds " + held +
                       ", not a whole number from " + std::to_string(lo) + " to " +
                       std::to_string(hi) + "; it reads as its default.");
}

// A save the game writes is a few hundred bytes; a larger file than this is refused before it
// is read, so what a load takes into memory is bounded (a 10 MiB name still loads).
constexpr std::uintmax_t kLargestSaveFile = 64u << 20;

}  // namespace

bool Flag_Init() {
    // The store is emptied before the folder is recovered, so the save slot is back at 0 and it is
    // slot 0's folder that is put right.
    g_flag.emplace();
    g_refused.clear();
    recover_slot_folder();
    return Flag_Custom();
}

// Sets only the slots named here and clears nothing, so when called alone it leaves other slots as
// they were.
bool Flag_Custom() {
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, "PLAYER");
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_LV, 19);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_HP_MAX, 92);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_HP, 92);
    // Item slots start at flag 14; a ninth would land on FLAG_STATIC_WEAPON at 22.
    for (int slot = 0; slot < ITEM_SLOT_COUNT; ++slot)
        Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ITEM + slot, -1);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_WEAPON, -1);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ARMOR, -1);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ATK, 10);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_DEF, 10);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_SPD, 2);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_INV, 40);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, MENU_FIGHT_START);
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM, 0);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM, -1);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_LANDMARK, -4);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_WARP_DIR, -1);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, 0);
    // The starting gear comes after the -1 fills above, which would otherwise overwrite the slots
    // it is put in.
    Item_SetWeapon(ITEM_START_WEAPON);
    Item_SetArmor(ITEM_START_ARMOR);
    for (int item : {ITEM_PIE, ITEM_I_NOODLES, ITEM_STEAK, ITEM_SNOWPIE, ITEM_SNOWPIE, ITEM_SNOWPIE,
                     ITEM_LHERO, ITEM_LHERO})
        Item_Add(item);
    return true;
}

bool Flag_Dynamic_Custom() {
    return true;
}

// Writes no file: what was not saved before this call is lost, and reads give their fallback from
// here on.
bool Flag_Uninit() {
    g_flag.reset();
    g_refused.clear();
    return true;
}

bool Flag_Set(double type, double slot, const Value& value) {
    type_map_made(type)[Value(slot)] = value;
    return true;
}

// The fallback stands in only for a slot that was never set; a stored value is returned whatever
// its kind.
Value Flag_Get(double type, double slot, const Value& fallback) {
    const Value* v = Flag_Find(type, slot);
    return v ? *v : fallback;
}

// The pointer leads into the store, so it must not be kept across Flag_Clear, Flag_SetRaw,
// Flag_Init or Flag_Uninit.
const Value* Flag_Find(double type, double slot) {
    const TypeMap* m = type_map(type);
    if (!m) return nullptr;
    auto it = m->find(Value(slot));
    return it == m->end() ? nullptr : &it->second;
}

std::optional<int> Flag_GetWhole(double type, double slot, int lo, int hi) {
    const Value* v = Flag_Find(type, slot);
    if (!v) return std::nullopt;
    if (auto n = v->is_number() ? engine::whole_int(v->number(), lo, hi) : std::nullopt) return n;
    report_refused(type, slot, *v, lo, hi);
    return std::nullopt;
}

int Flag_GetShopMask(int slot) {
    // SHOP_ITEM_ALL is 63: a stored 5 gives bits 0 and 2, while 64 is out of range, is reported
    // and reads as 0.
    return Flag_GetWhole(FLAG_TYPE_DYNAMIC, slot, 0, SHOP_ITEM_ALL).value_or(0);
}

bool Flag_Clear(double type) {
    TypeMap* m = type_map(type);
    if (!m) return false;
    m->clear();
    return true;
}

std::string Flag_GetRaw(double type) {
    // A type never set is made here and serialised as an empty map, so saving it still writes a
    // file.
    return engine::serialize_map(type_map_made(type));
}

// A text that is no whole serialised map is refused, and the type keeps what it held.
bool Flag_SetRaw(double type, const std::string& text) {
    std::string why;
    auto parsed = engine::deserialize_map(text, &why);
    if (!parsed) {
        Console_OutputLine("Flag type " + engine::format_number(type) +
                           " refused a broken serialisation: " + why);
        return false;
    }
    // Replaces the whole map and does not merge: a slot missing from the text is unset afterwards,
    // even if Flag_Custom had given it a value. Parsing into a separate map first is what lets a
    // refusal leave the type untouched.
    type_map_made(type) = std::move(*parsed);
    return true;
}

bool Flag_Save(double type, const std::string& path) {
    std::string target = path.empty() ? Flag_GetSavePath(type) : path;
    if (target.empty()) return true;  // a type without a file: nothing to write
    // Only the default path depends on the slot folder; a path given by the caller is used without
    // recovery.
    if (path.empty()) recover_slot_folder();
    std::string why;
    if (!engine::write_file_atomic(target, Flag_GetRaw(type), &why)) {
        Console_OutputLine("Flag type " + engine::format_number(type) + " could not be saved to " +
                           quoted(target) + ": " + why + ".");
        return false;
    }
    Console_OutputLine("Flag type " + engine::format_number(type) + " saved to " + quoted(target) +
                       ".");
    return true;
}

bool Flag_Load(double type, const std::string& path) {
    std::string source = path.empty() ? Flag_GetSavePath(type) : path;
    if (path.empty()) recover_slot_folder();
    // The limit is 64 × 1,048,576 = 67,108,864 bytes, and a file of exactly that size is still
    // read.
    if (auto size = engine::file_size(source); size && *size > kLargestSaveFile) {
        Console_OutputLine("Flag type " + engine::format_number(type) + " was not loaded from " +
                           quoted(source) + ": the file is " + std::to_string(*size) +
                           " bytes, more than any save.");
        return false;
    }
    // A type without a file, such as the temp type, ends up here with no source and fails, whereas
    // Flag_Save answers true for it.
    auto lines = source.empty() ? std::nullopt : engine::read_lines(source);
    if (!lines) {
        Console_OutputLine("Attempted to load flag type " + engine::format_number(type) +
                           " from non-existing file " + quoted(source) + "!");
        return false;
    }
    if (!Flag_SetRaw(type, lines->empty() ? "" : lines->front())) {
        Console_OutputLine("Flag type " + engine::format_number(type) + " was not loaded from " +
                           quoted(source) + ": the file is damaged.");
        return false;
    }
    Console_OutputLine("Flag loaded from " + quoted(source) + ".");
    return true;
}

// Meant for the static, dynamic and info types, whose paths lie in the slot folder. Only the last
// part of each path is used, so the demo type in slot 2 would become a file named "2" in that
// folder.
bool Flag_SaveTogether(std::initializer_list<int> types) {
    engine::FolderFiles files;
    for (int type : types) files.emplace_back(file_name(Flag_GetSavePath(type)), Flag_GetRaw(type));
    std::string why;
    if (!engine::replace_folder_atomic(slot_folder(), files, &why)) {
        Console_OutputLine("Save slot " + quoted(slot_folder()) +
                           " was not saved, the old save stays: " + why + ".");
        return false;
    }
    for (int type : types)
        Console_OutputLine("Flag type " + std::to_string(type) + " saved to " +
                           quoted(Flag_GetSavePath(type)) + ".");
    return true;
}

std::string Flag_GetSavePath(double type) {
    // In slot 2 the static type goes to "2/static" and the demo to "demo/2" under the save folder;
    // the settings file is shared by all slots.
    std::string slot = engine::format_number(Flag_GetSaveSlot());
    std::string folder = FLAG_SAVE_FOLDER;
    switch (type_key(type)) {
        case FLAG_TYPE_STATIC: return folder + slot + "/static";
        case FLAG_TYPE_DYNAMIC: return folder + slot + "/dynamic";
        case FLAG_TYPE_INFO: return folder + slot + "/info";
        case FLAG_TYPE_SETTINGS: return folder + "settings";
        case FLAG_TYPE_DEMO: return folder + "demo/" + slot;
        default: return "";
    }
}

double Flag_GetSaveSlot() {
    return Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_SAVE_SLOT, 0).number();
}

// Changes only where later saves and loads go; nothing is loaded here. Clearing the temp type
// brings slot 0 back.
bool Flag_SetSaveSlot(double slot) {
    return Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_SAVE_SLOT, slot);
}

// ---- by name ----
WYRD_EXPORT(Flag_Init);
WYRD_EXPORT(Flag_Custom);
WYRD_EXPORT(Flag_Dynamic_Custom);
WYRD_EXPORT(Flag_Uninit);
WYRD_EXPORT(Flag_Set);
WYRD_EXPORT(Flag_Get, 0, 0, 0);
WYRD_EXPORT(Flag_Clear);
WYRD_EXPORT(Flag_GetRaw);
WYRD_EXPORT(Flag_SetRaw);
WYRD_EXPORT(Flag_Save);
WYRD_EXPORT(Flag_Load);
WYRD_EXPORT(Flag_GetSavePath);
WYRD_EXPORT(Flag_GetSaveSlot);
WYRD_EXPORT(Flag_SetSaveSlot);
